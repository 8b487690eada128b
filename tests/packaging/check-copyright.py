#!/usr/bin/python3
"""check-copyright.py FILE: checks that FILE is a Debian copyright file in the
machine-readable format 1.0: its header names the format, every paragraph parses and
has the fields the format asks for, every licence that a Files paragraph names has its
text (in the paragraph or in a License paragraph of its own), and no License paragraph
stands unused. Debian's lintian checks this only in source packages."""
import logging
import re
import sys

from debian import copyright

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def names(synopsis):
    # "A and B", "A or B": each name needs its text; "A with X exception" is one name.
    return re.split(r"\s+(?:and|or)\s+|\s*,\s*", synopsis.strip())


def problems(path):
    with open(path, encoding="utf-8") as text:
        parsed = copyright.Copyright(text, strict=True)
    if parsed.header.format != FORMAT:
        yield f"Format is {parsed.header.format!r}, not {FORMAT!r}"
    texts = {p.license.synopsis for p in parsed.all_license_paragraphs()}
    used = set()
    for files in parsed.all_files_paragraphs():
        pattern = " ".join(files.files)
        for name in names(files.license.synopsis):
            used.add(name)
            if name not in texts and not files.license.text:
                yield f"Files: {pattern}: licence {name} has no text"
    for name in sorted(texts - used):
        yield f"License: {name} is used by no Files paragraph"


def main():
    logging.basicConfig(format="%(message)s")
    try:
        found = list(problems(sys.argv[1]))
    except (copyright.Error, ValueError) as error:
        found = [f"does not parse: {error}"]
    for problem in found:
        print(f"FAIL: {sys.argv[1]}: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
