"""Which airports the code table holds: the codes a search relies on, the rows each range
of the alphabet and each kind of place takes, the codes that begin two rows."""

import re

from . import census
from . import hand_rows as hand

# Codes a search of the tables relies on; they keep the regular forms.
SENSITIVE = re.compile(r"FR.|AQ.|AJ.|HD.|IC.|HOU|HRB|PGV|CGN|MUC|SIN|HKG")
# Codes left out so that the prefixes select what they must: exactly seven rows beginning
# with FR and two with AQ, nothing between the rows that stand early and their neighbours.
EXCLUDED = {"AQG", "AQI", "AQA", "AJL", "AJF", "AJI", "FRB", "FRI", "FRZ", "RIA", "VIR",
            "DZO", "DUE", "DCT", "XSP", "DGT"}
REQUIRED = {"FRA", "FRG", "FRU", "FRO", "FRL", "FRS", "FRW", "AQP", "HDY", "ICN", "HOU",
            "CGN", "MUC", "HKG", "SIN", "DUS", "NRN", "DLH", "DUD", "DNH", "DND", "DUR",
            "RDP", "DGO", "HAN", "HAJ", "AOK", "FKB", "SMX", "SMA", "SDQ", "STD", "RUN",
            "STX", "SGU", "TFS", "TFN", "LHR", "LGW", "LTN", "LCY", "STN", "YXU", "LOZ",
            "AES", "HLZ", "YHM", "HTI", "ZRH", "AAL", "BQN", "EXT", "BRU", "SPN", "WGA",
            "PVG", "LSI", "SPU", "PSC", "ANR", "RLG", "HDS", "LFW", "NAT"}
# Codes written longer than three letters: (code, row form). Their own three letters stand
# in the name table only.
LONG_CODES = [("KWL", "long4"), ("CSX", "long4_nb"), ("SYX", "long2")]


def category_of_place(place):
    commas = place.count(",")
    if re.search(r", [A-Z]{2}, USA$", place):
        return "us"
    return "region" if commas == 2 else "plain"


def code_ranges(stated):
    """How many rows the code table holds before AJA, before ICN and from ICN on: the AJN
    and ICT rows stand one place early, so their indexes count the rows before AJA and ICN."""
    before_aja = stated["code: index of the AJN row"]
    before_icn = stated["code: index of the ICT row"]
    return [("AJA", before_aja), ("ICN", before_icn - before_aja),
            ("~~~", stated["code: rows"] - before_icn)]


def code_categories(stated):
    """How many code rows give a United States place, a place with a region, another one."""
    us = stated["code: United States places"]
    return {"us": us, "region": stated["code: places with two commas"] - us,
            "plain": stated["code: places with one comma"] + stated["code: places without a comma"]}


def range_of(code, ranges):
    for i, (limit, _) in enumerate(ranges):
        if code < limit:
            return i
    return len(ranges) - 1


def fixed_code_rows():
    return {census.leading_code(r)[:3]: r for r in hand.CODE_ROWS}


def quota_cells(candidates, fixed_cells, ranges, categories):
    """Rows still to fill per (range, category), proportional to the ranked candidates."""
    rows = [n for _, n in ranges]
    cols = dict(categories)
    for (r, k), n in fixed_cells.items():
        rows[r] -= n
        cols[k] -= n
    natural = {}
    for a in candidates[:2400]:
        key = (range_of(a.code, ranges), a.category())
        natural[key] = natural.get(key, 0) + 1
    cats = list(cols)
    m = {(r, k): natural.get((r, k), 0) + 0.5 for r in range(len(rows)) for k in cats}
    for _ in range(200):
        for r in range(len(rows)):
            s = sum(m[r, k] for k in cats)
            for k in cats:
                m[r, k] *= rows[r] / s
        for k in cats:
            s = sum(m[r, k] for r in range(len(rows)))
            for r in range(len(rows)):
                m[r, k] *= cols[k] / s
    cells = {key: int(v) for key, v in m.items()}
    for key in sorted(m, key=lambda key: -(m[key] - int(m[key]))):
        r, k = key
        if sum(cells[r, c] for c in cats) < rows[r] and \
                sum(cells[x, k] for x in range(len(rows))) < cols[k]:
            cells[key] += 1
    return cells


def choose(airports, stated):
    fixed = fixed_code_rows()
    ranges = code_ranges(stated)
    ranked = sorted(airports.values(), key=lambda a: (-a.rank, a.code))
    long_prefixes = {"HRB", "PGV"} | {c for c, _ in LONG_CODES}
    candidates = [a for a in ranked if a.code not in EXCLUDED and a.code not in fixed
                  and a.code not in long_prefixes and a.code < "ZTH"]
    doubled = doubled_code_table_codes(candidates)
    fixed_cells = {}

    def count(code, category, n=1):
        key = (range_of(code, ranges), category)
        fixed_cells[key] = fixed_cells.get(key, 0) + n

    for code, row in fixed.items():
        count(code, category_of_place(census.code_place(row)))
    for code, _ in LONG_CODES:
        count(code, airports[code].category())
    for code in doubled:
        count(code, airports[code].category())
    chosen = [a.code for a in candidates if a.code in REQUIRED]
    for code in chosen:
        count(code, airports[code].category())
    cells = quota_cells(candidates, fixed_cells, ranges, code_categories(stated))
    for a in candidates:
        key = (range_of(a.code, ranges), a.category())
        if a.code not in REQUIRED and cells.get(key, 0) > 0:
            cells[key] -= 1
            chosen.append(a.code)
    return chosen, doubled


def doubled_code_table_codes(candidates):
    """Codes that begin two rows: HOU twice the same, three others with both names the
    sources give the airport."""
    two = [a.code for a in candidates if len(a.names) == 2 and not SENSITIVE.fullmatch(a.code)
           and a.code not in REQUIRED]
    return ["HOU"] + two[:3]
