"""The figures the three tables must meet, computed from their rows.

data/table_figures.txt states every figure. make_tables.py checks its output against it
before it writes anything. This is the one census: the C++ tests check only that the
tables compiled into the program are the committed files, byte for byte.

Usage, from the repository's root: python3 -m tools.census TABLE_DIR
checks the tables in TABLE_DIR (data/) against the stated figures: the test suite runs it
over the committed tables.
"""

import re
import sys
from pathlib import Path

FIGURES_FILE = Path(__file__).resolve().parent.parent / "data" / "table_figures.txt"

NBSP = "\xa0"

# Code table: a code, a separator, the place, then the airport part. A field neither
# begins nor ends with a blank, a no-break space or a colon.
_F = r"[^:\xa0 ](?:[^:]*[^:\xa0 ])?"
_C = r"[A-Z]{3}"
CODE_VARIANTS = [
    ("with airport name", rf"{_C} : {_F} : {_F} "),
    ("without airport name", rf"{_C} : {_F} "),
    ("empty airport name", rf"{_C} : {_F} : "),
    ("with airport name, no final blank", rf"{_C} : {_F} : {_F}"),
    ("without airport name, no final blank", rf"{_C} : {_F}"),
    ("colon after the place, nothing after it", rf"{_C} : {_F}: "),
    ("colon after the place, with an airport name", rf"{_C} : {_F}: {_F} ?"),
    ("second colon without the blank after it", rf"{_C} : {_F} :{_F} "),
    ("no-break space before the first colon", rf"{_C}\xa0: {_F} : {_F} "),
    ("no-break space after the first colon", rf"{_C} :\xa0{_F}(?: : {_F})? "),
    ("no-break space before the second colon", rf"{_C} : {_F}\xa0: {_F} "),
    ("colon directly after the code", rf"{_C}: {_F} : {_F} "),
    ("four-letter code", rf"[A-Z]{{4}} : {_F}(?: : {_F})? ?"),
    ("code written twice", rf"({_C})\1 : {_F}(?: : {_F})? ?"),
    ("further colon inside the airport name", rf"{_C} : {_F} : {_F}: {_F} "),
    ("two final blanks", rf"{_C} : {_F} : {_F}  "),
]

# Name table: the place, the code in parentheses, the airport part.
_P = r"[^ \xa0(](?:[^()]|\([A-Z][a-z]+\))*?"
_A = r"[^ \xa0-](?:.*[^ \xa0])?"
_N = r"\(([A-Z]{3})\)"
NAME_VARIANTS = [
    ("with airport name", rf"{_P} {_N} - {_A}"),
    ("without airport name", rf"{_P} {_N}"),
    ("final blank after the airport name", rf"{_P} {_N} - {_A} "),
    ("final blank after the code", rf"{_P} {_N} "),
    ("final no-break space after the code", rf"{_P} {_N}\xa0"),
    ("hyphen directly before the airport name", rf"{_P} {_N} -{_A} ?"),
    ("no hyphen", rf"{_P},? {_N} {_A} ?"),
    ("hyphen with nothing after it", rf"{_P} {_N} -"),
    ("no code: a blank and the place name", r"[^()]* \( [A-Z][^()]*\)"),
    ("no code: a lone blank", r"[^()]* \( \)(?: [^()]*)?"),
    ("no code: a no-break space", r"[^()]* \(\xa0\)(?: [^()]*)?"),
    ("blank before the code", rf"{_P} \( [A-Z]{{3}}\) - {_A} "),
    ("cross-reference", r"[^(),]+,? see [^(),]+"),
    ("place and airport name without code", r"[^()]*, [^()]* - [^()]*[^() ]"),
    ("place only", r"(?![^()]* - )(?![^()]* see )[^()]+"),
    ("code inside the place", rf"[^()]* {_N}, [^()]+"),
]


def upper_text(text):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)


def as_bytes(text):
    return text.encode("cp1251")


def leading_code(row):
    return re.match(r"[A-Z]*", row).group(0)


def name_code(row):
    m = re.search(r"\( ?([A-Z]{3})\)", row)
    return m.group(1) if m else None


def place_name(row):
    return upper_text(row.split(",")[0])


def code_place(row):
    """The place of a code row: from the code's separator to the next colon."""
    rest = re.sub(r"^[A-Z]+[\xa0 ]?:[\xa0 ]?", "", row)
    return rest.split(":")[0].strip(" \xa0")


def name_place(row, code):
    m = re.search(r"\( ?" + code + r"\)", row)
    return row[: m.start()].strip(" ")


def airline_key(name):
    return as_bytes(upper_text(name).replace("-", "").replace("'", ""))


def variant_counts(rows, variants):
    counts = {name: 0 for name, _ in variants}
    unmatched, ambiguous = 0, 0
    for row in rows:
        hits = [name for name, rx in variants if re.fullmatch(rx, row, re.S)]
        if not hits:
            unmatched += 1
        elif len(hits) > 1:
            ambiguous += 1
        else:
            counts[hits[0]] += 1
    return counts, unmatched, ambiguous


def common_figures(prefix, rows, out):
    out[prefix + "rows"] = len(rows)
    if prefix != "airline: ":  # the airline rows end in addresses: their names are stated
        out[prefix + "first row"] = rows[0]
        out[prefix + "last row"] = rows[-1]
    out[prefix + "shortest row"] = min(map(len, rows))
    out[prefix + "longest row"] = max(map(len, rows))
    out[prefix + "total bytes"] = sum(map(len, rows))
    out[prefix + "rows holding A0"] = sum(NBSP in r for r in rows)
    out[prefix + "rows holding A0 twice"] = sum(r.count(NBSP) > 1 for r in rows)
    out[prefix + "rows with other bytes"] = sum(
        any(not (" " <= c <= "~" or c == NBSP) for c in r) for r in rows)
    out[prefix + "rows ending in a blank"] = sum(r.endswith(" ") for r in rows)


def code_figures(rows, out):
    common_figures("code: ", rows, out)
    counts, unmatched, ambiguous = variant_counts(rows, CODE_VARIANTS)
    for name, n in counts.items():
        out["code variant: " + name] = n
    out["code: rows of no variant"] = unmatched
    out["code: rows of two variants"] = ambiguous
    commas = [code_place(r).count(",") for r in rows]
    out["code: places with one comma"] = commas.count(1)
    out["code: places with two commas"] = commas.count(2)
    out["code: places without a comma"] = commas.count(0)
    out["code: United States places"] = sum(
        bool(re.search(r", [A-Z]{2}, USA$", code_place(r))) for r in rows)
    out["code: rows holding ' : '"] = sum(" : " in r for r in rows)
    out["code: rows beginning with three capitals and ' : '"] = sum(
        bool(re.match(r"[A-Z]{3} : ", r)) for r in rows)
    out["code: rows with a blank before a comma"] = sum(" ," in r for r in rows)
    codes = [leading_code(r) for r in rows]
    out["code: different leading codes"] = len(set(codes))
    doubled = sorted({c for c in codes if codes.count(c) == 2})
    out["code: codes beginning two rows"] = len(doubled)
    out["code: codes beginning more than two rows"] = len(
        {c for c in codes if codes.count(c) > 2})
    out["code: doubled codes standing apart"] = sum(
        codes.index(c) + 1 != len(codes) - 1 - codes[::-1].index(c) for c in doubled)
    out["code: identical rows"] = len(rows) - len(set(rows))
    b = [as_bytes(r) for r in rows]
    out["code: rows greater than the next"] = ", ".join(
        f"{codes[i]}>{codes[i + 1]}" for i in range(len(b) - 1) if b[i] > b[i + 1])
    out["code: index of the AJN row"] = codes.index("AJN")
    out["code: index of the ICT row"] = codes.index("ICT")


def name_figures(rows, out):
    common_figures("name: ", rows, out)
    out["name: rows ending in A0"] = sum(r.endswith(NBSP) for r in rows)
    counts, unmatched, ambiguous = variant_counts(rows, NAME_VARIANTS)
    for name, n in counts.items():
        out["name variant: " + name] = n
    out["name: rows of no variant"] = unmatched
    out["name: rows of two variants"] = ambiguous
    codes = [name_code(r) for r in rows]
    with_code = [c for c in codes if c]
    out["name: rows with a code"] = len(with_code)
    out["name: rows without a code"] = codes.count(None)
    out["name: different codes"] = len(set(with_code))
    out["name: codes in two rows"] = len({c for c in with_code if with_code.count(c) == 2})
    out["name: codes in more than two rows"] = len(
        {c for c in with_code if with_code.count(c) > 2})
    out["name: parenthesised word before the code"] = sum(
        bool(re.search(r"\([A-Za-z]+\)[^()]*\( ?[A-Z]{3}\)", r)) for r in rows)
    out["name: parenthesised group after the code"] = sum(
        bool(re.search(r"\( ?[A-Z]{3}\).*\(", r)) for r in rows)
    places = [place_name(r) for r in rows]
    groups = {}
    for p in places:
        groups[p] = groups.get(p, 0) + 1
    multi = {p: n for p, n in groups.items() if n > 1}
    out["name: different place names"] = len(groups)
    out["name: place names of more than one row"] = len(multi)
    out["name: rows of those place names"] = sum(multi.values())
    top = max(multi.items(), key=lambda kv: (kv[1], kv[0]))
    out["name: largest place-name group"] = f"{top[0]} {top[1]}"
    out["name: place names standing apart"] = ", ".join(sorted(
        p for p in multi
        if places.index(p) + multi[p] - 1 != len(places) - 1 - places[::-1].index(p)))
    up = [as_bytes(upper_text(r)) for r in rows]
    b = [as_bytes(r) for r in rows]
    same = [i for i in range(len(rows) - 1) if places[i] == places[i + 1]]
    out["name: neighbours with equal place names"] = len(same)
    out["name: of those, descending"] = sum(up[i] > up[i + 1] for i in same)
    out["name: of those, ascending"] = sum(up[i] < up[i + 1] for i in same)
    out["name: neighbours descending in byte order"] = sum(
        b[i] > b[i + 1] for i in range(len(b) - 1))
    keys = [as_bytes(p) for p in places]
    out["name: place names smaller than the one before"] = ", ".join(
        rows[i + 1].split(",")[0] for i in range(len(keys) - 1) if keys[i] > keys[i + 1])
    out["name: rows out of place-name order"] = len(rows) - longest_ascending(keys)


def longest_ascending(keys):
    """Length of the longest non-descending subsequence."""
    import bisect
    tails = []
    for k in keys:
        i = bisect.bisect_right(tails, k)
        if i == len(tails):
            tails.append(k)
        else:
            tails[i] = k
    return len(tails)


def airline_figures(rows, out):
    common_figures("airline: ", rows, out)
    names, addresses, bad = [], [], 0
    for r in rows:
        runs = re.findall(r"  +", r)
        if runs != ["  "]:
            bad += 1
        name, _, address = r.partition("  ")
        names.append(name)
        addresses.append(address)
    out["airline: rows without exactly one double blank"] = bad
    out["airline: first name"] = names[0]
    out["airline: last name"] = names[-1]
    out["airline: shortest name"] = min(map(len, names))
    out["airline: longest name"] = max(map(len, names))
    out["airline: shortest address"] = min(map(len, addresses))
    out["airline: longest address"] = max(map(len, addresses))
    out["airline: names holding www"] = sum("www" in n for n in names)
    out["airline: addresses holding a blank or a scheme"] = sum(
        " " in a or "://" in a for a in addresses)
    www = [a.startswith("www") for a in addresses]
    out["airline: addresses beginning with www and a dot"] = sum(
        a.startswith("www.") for a in addresses)
    out["airline: addresses beginning with www and a digit"] = sum(
        bool(re.match(r"www\d", a)) for a in addresses)
    out["airline: addresses beginning with www and a comma"] = sum(
        a.startswith("www,") for a in addresses)
    out["airline: rows without www"] = sum("www" not in r for r in rows)
    out["airline: addresses holding www twice"] = sum(a.count("www") > 1 for a in addresses)
    out["airline: addresses ending in /"] = sum(a.endswith("/") for a in addresses)
    out["airline: of those, beginning with www"] = sum(
        a.endswith("/") and w for a, w in zip(addresses, www))
    out["airline: names with ' - '"] = sum(" - " in n for n in names)
    out["airline: names ending in a parenthesised abbreviation"] = sum(
        bool(re.search(r" \([A-Z]+\)$", n)) for n in names)
    out["airline: names beginning with a small letter"] = sum(n[0].islower() for n in names)
    out["airline: names in capitals only"] = sum(
        bool(re.search(r"[A-Z]", n)) and not re.search(r"[a-z]", n) for n in names)
    out["airline: names in two rows"] = len({n for n in names if names.count(n) == 2})
    out["airline: names in more than two rows"] = len({n for n in names if names.count(n) > 2})
    out["airline: doubled names standing apart"] = sum(
        names.index(n) + 1 != len(names) - 1 - names[::-1].index(n)
        for n in set(names) if names.count(n) == 2)
    out["airline: identical rows"] = len(rows) - len(set(rows))
    keys = [airline_key(n) for n in names]
    out["airline: names smaller than the one before"] = sum(
        keys[i] > keys[i + 1] for i in range(len(keys) - 1))
    out["airline: neighbours with equal names in the order"] = sum(
        keys[i] == keys[i + 1] for i in range(len(keys) - 1))


def relation_figures(code_rows, name_rows, out):
    code_codes = {leading_code(r) for r in code_rows}
    name_codes = {name_code(r) for r in name_rows} - {None}
    out["both: codes in both tables"] = len(code_codes & name_codes)
    out["both: code-table codes not in the name table"] = len(code_codes - name_codes)
    out["both: name-table codes not in the code table"] = len(name_codes - code_codes)
    long_codes = [c for c in code_codes if len(c) > 3]
    out["both: longer codes"] = len(long_codes)
    out["both: longer codes whose first three letters are in the name table"] = sum(
        c[:3] in name_codes for c in long_codes)
    code_places, name_places = {}, {}
    for r in code_rows:
        code_places.setdefault(leading_code(r), set()).add(code_place(r))
    for r in name_rows:
        c = name_code(r)
        if c:
            name_places.setdefault(c, set()).add(name_place(r, c))
    out["both: shared codes whose place reads differently"] = sum(
        not (code_places[c] & name_places[c]) for c in code_codes & name_codes)


def figures(code_rows, name_rows, airline_rows):
    out = {}
    code_figures(code_rows, out)
    name_figures(name_rows, out)
    airline_figures(airline_rows, out)
    relation_figures(code_rows, name_rows, out)
    return out


def read_figures(path=FIGURES_FILE):
    """The stated figures by name: numbers as int, texts as str."""
    stated = {}
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, sep, value = line.partition(" = ")
            if not sep or name in stated:
                raise ValueError(f"{path}:{number}: not a new `name = value`: {line!r}")
            if len(value) >= 2 and value[0] == value[-1] == '"':
                stated[name] = value[1:-1]
            elif value.isdigit():
                stated[name] = int(value)
            else:
                raise ValueError(f"{path}:{number}: neither a number nor a quoted text: {line!r}")
    return stated


def differences(code_rows, name_rows, airline_rows, stated):
    """(name, computed, stated) of every figure that differs, stated or computed only."""
    got = figures(code_rows, name_rows, airline_rows)
    names = list(stated) + [k for k in got if k not in stated]
    return [(k, got.get(k), stated.get(k)) for k in names if got.get(k) != stated.get(k)]


def read_table(path):
    """The rows of a table file: Windows-1251, an LF after every row."""
    with open(path, "rb") as f:
        text = f.read().decode("cp1251")
    return text.split("\n")[:-1]


def report_differences(diffs):
    for name, got, want in diffs:
        print(f"{name}: {got!r}, should be {want!r}", file=sys.stderr)
    return 1 if diffs else 0


def main(table_dir):
    code, name, airline = (read_table(f"{table_dir}/{t}_table.txt")
                           for t in ("code", "name", "airline"))
    return report_differences(differences(code, name, airline, read_figures()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
