#!/usr/bin/python3
"""How much of the lookup window's text an OCR reads back: the share of the expected
characters, line by line, that the best-matching line the OCR gave carries in the same
order (difflib's matching blocks), over all expected lines.

    ocr_score.py <expected lines> <OCR lines>

Prints the share, and for each line read short of whole, the line and what was read.
"""

import difflib
import sys


def score(expected, read):
    total = matched = 0
    misses = []
    for line in expected:
        best, best_read = 0, ""
        for candidate in read:
            blocks = difflib.SequenceMatcher(None, line, candidate, autojunk=False)
            found = sum(block.size for block in blocks.get_matching_blocks())
            # Characters read beyond the line's own count against it.
            found -= max(0, len(candidate) - len(line))
            if found > best:
                best, best_read = found, candidate
        total += len(line)
        matched += best
        if best < len(line):
            misses.append((line, best_read))
    return matched / total, misses


def lines(path):
    with open(path, encoding="utf-8") as text:
        # Button frames read as bars; no text of the window holds one.
        read = (" ".join(line.replace("|", " ").split()) for line in text)
        return [line for line in read if line]


def main():
    share, misses = score(lines(sys.argv[1]), lines(sys.argv[2]))
    print(f"{share:.3f}")
    for line, read in misses:
        print(f"  {line!r} read as {read!r}")


if __name__ == "__main__":
    main()
