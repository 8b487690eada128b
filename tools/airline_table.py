"""The airline table: airlines with their web addresses, ordered by name."""

import re

from . import census
from .sources import ascii_text, read_caret, spread

# Airlines whose rows stand as written here: (name, address, where the address is from).
# "unverified" marks an address that no source at hand confirms.
HAND_ROWS = [
    ("AAA - Air Alps Aviation", "www.airalps.at", "Wikipedia (cs), airalps.at"),
    ("Aba Air", "www.abaair.cz", "unverified"),
    ("Angel Airlines", "www.angelairlines.com/", "unverified"),
    ("Angel Airlines", "www.angelair.co.th/", "unverified"),
    ("bmi British Midland", "www.flybmi.com/", "Wikidata (British Midland Airways)"),
    ("bmi Regional", "www.flybmi.com/", "Wikidata (Flybmi)"),
    ("bmiBaby", "www.bmibaby.com/", "Wikidata (Bmibaby)"),
    ("Aerolineas Centrales de Colombia (ACES)",
     "www.acescolombia.com.co/www.acescolombia.com.co", "Wikidata (ACES)"),
    ("Air New Zealand", "airnewzealand.com/", "Wikidata, without www"),
    ("Canadian Western Airlines", "www1.cwair.com/",
     "unverified: host cwair.com from the Haida Gwaii Observer, Nov 2003"),
    ("LANExpress", "www.lan.com/cgi-bin/redirect.cgi?url=www.lanexpress.com/index-de-de.html/",
     "unverified: made for the table; host and page www.lan.com/index-de-de.html from Wikidata"),
    ("Avianca - Aerovias Nacionales de Colombia", "www.avianca.com/",
     "name from OpenFlights, address from Wikidata"),
    ("Lufthansa Regional - Eurowings",
     "www.lufthansagroup.com/de/unternehmen/allianzen/lufthansa-regional.html",
     "address from Wikidata; the name adds one of the airlines that flew as Lufthansa Regional"),
    ("KLM", "www.klm.com", "Wikidata"),
    ("Zircon Airways Benin", "www.zirconairways.com/", "unverified"),
    ("Airfreight Express", "www.afx.co.uk/", "unverified"),
    ("Air-India", "www.airindia.com/", "Wikipedia infobox"),
    ("Airkenya", "www.airkenya.com/", "Wikidata (Airkenya Express)"),
    ("Aerocaribe", "www.aerocaribe.com/", "unverified"),
    ("Aerocondor", "www.aerocondor.com/", "Wikidata"),
    ("Aero-Condor", "www.aerocondor.com.pe", "Wikidata (Aero Condor)"),
    ("LOT - Polish Airlines", "www.lot.com/", "Wikidata"),
    ("TAP - Air Portugal", "www.flytap.com/", "Wikidata"),
    ("TAROM", "www.tarom.ro/", "Wikidata"),
    ("SAS", "www.flysas.com/", "Wikidata (Scandinavian Airlines)"),
    ("Air Zimbabwe", "www.airzimbabwe.com/", "Wikidata"),
    ("Olympic Aviation", "195.167.49.231/olav/auxfiles/olavhomeUK.aspx",
     "Wikidata, without the cookie probe ?AspxAutoDetectCookieSupport=1"),
    ("Aerovias DAP", "dap.cl/", "Wikipedia infobox"),
]
# Names the hand rows stand for in the sources, so that no second row is made for them.
HAND_SOURCE_NAMES = {"Air Alps", "ABA Air", "Angel Air", "British Midland Airways Limited",
                     "Flybmi", "Bmibaby", "ACES", "Air New Zealand", "LATAM Express",
                     "Zircon Airways Benin", "Air India", "Airkenya Express", "Aerocondor",
                     "Aero Condor", "LOT Polish Airlines", "TAP Air Portugal", "TAROM",
                     "Scandinavian Airlines", "Air Zimbabwe", "Olympic Aviation",
                     "Aerovias DAP", "LAN Express", "Avianca", "Lufthansa Regional", "KLM",
                     "Aerocaribe"}


def strip_scheme(url):
    return re.sub(r"^https?://", "", url.strip())


def ranks(data):
    """Flight frequency of each airline by ICAO and by IATA code (OpenTravelData)."""
    by_icao, by_iata = {}, {}
    for r in read_caret(data, "optd_airlines.csv"):
        f = int(r["flt_freq"] or 0)
        if r["3char_code"]:
            by_icao[r["3char_code"]] = max(by_icao.get(r["3char_code"], 0), f)
        if r["2char_code"] and not r["validity_to"]:
            by_iata[r["2char_code"]] = max(by_iata.get(r["2char_code"], 0), f)
    return by_icao, by_iata


def kind(name):
    """The shape of a name that some rows of the table must have and others must not."""
    if name[0].islower():
        return "small"
    if re.search(r"[A-Z]", name) and not re.search(r"[a-z]", name):
        # An abbreviation or a short name; a long name in capitals is a label's slip.
        return "capitals" if len(name) <= 8 else "slip"
    if " - " in name:
        return "dash"
    if "(" in name or ")" in name:
        return "parentheses"
    if re.match(r"[A-Z]{3,5} [A-Z][a-z]+ [A-Z][a-z]+", name):
        return "short long"  # "KLM Royal Dutch Airlines", written "KLM - Royal Dutch ..."
    return "plain"


def hand_figures():
    """The census figures of the rows written by hand, the share of the table's they hold."""
    figures = {}
    census.airline_figures([f"{n}  {a}" for n, a, _ in HAND_ROWS], figures)
    return figures


def candidates(data, stated):
    """Airlines with an address from Wikidata (then Wikipedia), by flight frequency; their
    names sort between the first and the last name, their lengths stay within the table's
    and only a hand row's address is as long as the longest."""
    first_key = census.airline_key(stated["airline: first name"])
    last_key = census.airline_key(stated["airline: last name"])
    by_icao, by_iata = ranks(data)
    seen = {}
    for source in ("optd_airlines_websites_wkdt.csv", "optd_airlines_websites.csv"):
        for r in read_caret(data, source):
            name = ascii_text(r["name"])
            url = strip_scheme(r.get("website") or "")
            if not url or re.fullmatch(r"Q\d+", name) or name in HAND_SOURCE_NAMES or \
                    not re.fullmatch(r"[A-Za-z0-9./:?=&_%~+-]+", url):
                continue
            if " " in url or "www" in name.lower() or "www" in url[3:] or \
                    not fits_address(url, stated) or not fits_names(name, stated) or \
                    not fits_rows(f"{name}  {url}", stated):
                continue
            key = census.airline_key(name)
            if key <= first_key or key >= last_key or not re.match(r"[A-Za-z]", name):
                continue
            freq = by_icao.get(r.get("3char_code"), 0) or by_iata.get(r.get("2char_code"), 0)
            seen.setdefault(name, []).append((freq, url))
    out = []
    for name, entries in seen.items():
        freq = max(f for f, _ in entries)
        urls = []
        for _, u in entries:
            if u.rstrip("/") not in [x.rstrip("/") for x in urls]:
                urls.append(u)
        out.append((freq, name, urls))
    out.sort(key=lambda x: (-x[0], x[1]))
    return out


def fits_address(url, stated):
    return stated["airline: shortest address"] <= len(url) < stated["airline: longest address"]


def fits_names(name, stated):
    return stated["airline: shortest name"] <= len(name) <= stated["airline: longest name"]


def fits_rows(row, stated):
    return stated["airline: shortest row"] <= len(row) <= stated["airline: longest row"]


def build(data, stated):
    """The airline rows in order, and the rows whose name or address was reshaped, by
    reason (for data/README.md)."""
    notes = {}
    hand = [(n, a) for n, a, _ in HAND_ROWS]
    taken = {census.airline_key(n) for n, _ in hand}
    # Rows of each irregular kind of name, and doubled names, beside the hand rows'.
    by_hand = hand_figures()
    need = {kind: stated[figure] - by_hand[figure] for kind, figure in (
        ("capitals", "airline: names in capitals only"),
        ("dash", "airline: names with ' - '"),
        ("parentheses", "airline: names ending in a parenthesised abbreviation"),
        ("small", "airline: names beginning with a small letter"))}
    doubled_left = stated["airline: names in two rows"] - by_hand["airline: names in two rows"]
    rows = list(hand)
    pool = []
    for freq, name, urls in candidates(data, stated):
        key = census.airline_key(name)
        if key in taken:
            continue
        k = kind(name)
        if k == "slip" or (k == "parentheses" and not re.search(r" \([A-Z]+\)$", name)):
            continue
        if k == "short long" and need["dash"] > 0:
            first, rest = name.split(" ", 1)
            name, k = first + " - " + rest, "dash"
            notes.setdefault("' - ' written between the short and the long name", []).append(name)
        elif k == "short long":
            k = "plain"
        if k != "plain":
            if need.get(k, 0) <= 0:
                continue
            need[k] -= 1
            rows.append((name, urls[0]))
            taken.add(key)
            continue
        if len(urls) > 1 and doubled_left > 0 and all(u.startswith("www.") for u in urls[:2]):
            doubled_left -= 1
            rows += [(name, urls[0]), (name, urls[1])]
            taken.add(key)
            continue
        # An airline whose two sources give different addresses, once the doubled rows
        # are made, is one row with the first source's address: the largest airlines,
        # which both sources know, must not drop out for having two.
        if urls[0].startswith("www.") or "www" not in urls[0]:
            pool.append((name, urls[0]))
            taken.add(key)
    rows = choose_pool(rows, pool, stated, notes)
    text = [f"{n}  {a}" for n, a in rows]
    # Names that compare equal: the one without hyphen first, then by address.
    text.sort(key=lambda r: (census.airline_key(r.split("  ")[0]), r.split("  ")[0].count("-"),
                             census.as_bytes(r)))
    return text, notes


def host_only(address):
    return "/" not in address.rstrip("/")


def choose_pool(rows, pool, stated, notes):
    """Fills the table from the pool: the addresses without "www" first, then the plain
    ones by rank; then the irregular forms, the trailing slashes, the lengths and bytes."""
    bare = [r for r in pool if not r[1].startswith("www") and not re.match(r"\d", r[1])]
    www = [r for r in pool if r[1].startswith("www.")]
    no_www_left = stated["airline: rows without www"] - sum("www" not in a for _, a in rows) - 1
    rows = rows + bare[:no_www_left]  # and one more row, below, is "ww."
    fixed = len(rows)
    table_rows = stated["airline: rows"]
    rows += www[: table_rows - len(rows)]
    spare = www[table_rows - fixed:]
    # A few addresses lose a letter of their punctuation: "ww." for "www.", a comma.
    # They go to the least flown airlines of the pool, whose rows stand last.
    movable = [i for i in range(fixed, len(rows)) if host_only(rows[i][1])]
    movable.sort(reverse=True)
    i, j = movable[0], movable[1]
    rows[i] = (rows[i][0], rows[i][1][1:])
    rows[j] = (rows[j][0], "www," + rows[j][1][4:])
    notes["address begins with only two w's (one w left out)"] = [f"{rows[i][0]}  {rows[i][1]}"]
    notes["a comma for the dot after www"] = [f"{rows[j][0]}  {rows[j][1]}"]
    hand_made = {i, j}
    # Trailing slashes: a host alone reads the same with and without one.
    with_www = stated["airline: of those, beginning with www"]
    for www_start, target in ((True, with_www),
                              (False, stated["airline: addresses ending in /"] - with_www)):
        group = [k for k in range(len(rows)) if rows[k][1].startswith("www") == www_start]
        have = sum(rows[k][1].endswith("/") for k in group)
        toggles = [k for k in group if k >= len(HAND_ROWS) and host_only(rows[k][1])
                   and rows[k][1].endswith("/") == (have > target)]
        toggles.sort(key=lambda k: (spread(rows[k][0] + "/"), rows[k][0]))
        for k in toggles[: abs(have - target)]:
            n, a = rows[k]
            rows[k] = (n, a[:-1] if a.endswith("/") else a + "/")
    return fit_bytes(rows, fixed, spare, hand_made, stated)


def row_length(r):
    return len(r[0]) + 2 + len(r[1])


def fit_bytes(rows, fixed, spare, keep, stated):
    """Exchanges rows taken from the pool for spare ones of the same ending until the
    table holds its bytes, with its longest and shortest row and name."""
    rows = list(rows)
    free = [i for i in range(fixed, len(rows)) if i not in keep]

    def put(i, r):
        spare.append(rows[i])
        spare.remove(r)
        rows[i] = r

    def slash(r):
        return r[1].endswith("/")

    cap = [r for r in rows if row_length(r) > stated["airline: longest row"]]
    assert not cap, cap
    spare = [r for r in spare if fits_rows(f"{r[0]}  {r[1]}", stated)
             and len(r[0]) <= stated["airline: longest name"]]
    need = stated["airline: total bytes"] - sum(map(row_length, rows))
    # The least flown airlines (the pool is in order of flights) are exchanged first.
    for i in sorted(free, reverse=True):
        if need == 0:
            break
        now = row_length(rows[i])
        best = None
        for r in spare:
            d = row_length(r) - now
            if slash(r) == slash(rows[i]) and (0 < d <= need or need <= d < 0):
                if best is None or abs(d) > abs(row_length(best) - now):
                    best = r
        if best:
            need -= row_length(best) - now
            put(i, best)
    assert need == 0, need
    return rows
