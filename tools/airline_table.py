"""The airline table: airlines with their web addresses, ordered by name."""

import re

import census
from make_tables import ascii_text, read_caret

AIRLINE_ROWS = 707


def strip_scheme(url):
    return re.sub(r"^https?://", "", url.strip())


def build(data):
    best = {}
    for r in read_caret(data, "optd_airlines_websites_wkdt.csv"):
        name = ascii_text(r["name"])
        url = strip_scheme(r["website"])
        if not url or re.fullmatch(r"Q\d+", name) or "www" in name.lower():
            continue
        if " " in url or not 7 <= len(url) <= 73 or not 3 <= len(name) <= 41:
            continue
        best.setdefault(name, url)
    names = sorted(best)[:AIRLINE_ROWS]
    rows = [f"{n}  {best[n]}" for n in names]
    rows.sort(key=lambda r: (census.airline_key(r.split("  ")[0]), census.as_bytes(r)))
    return rows
