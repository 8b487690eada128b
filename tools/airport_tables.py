"""The code table and the name table: which airports, in which row forms, in which order."""

import re

from . import census
from . import hand_rows as hand
from .sources import spread

NBSP = "\xa0"

# Rows that are not straight from a source, by table and reason, for data/README.md.
NOTES = {}
CODE_NOTED_FORMS = {
    "noname_nb": "no airport name and no final blank",
    "colon_place": "colon directly after the place",
    "colon_place_name_nb": "colon directly after the place, airport name, no final blank",
    "nbsp_after_first": "no-break space after the first colon",
    "nbsp_before_second": "no-break space before the second colon",
    "further_colon": "a colon inside the airport name",
    "nbsp_in_name": "a no-break space between two words of the airport name",
    "blank_comma": "a blank before the comma",
    "long4": "code written with a fourth letter",
    "long4_nb": "code written with a fourth letter, no final blank",
    "long2": "code written twice",
}
NAME_NOTED_FORMS = {
    "full_blank": "final blank after the airport name",
    "code_blank": "final blank after the code",
    "hyphen_direct": "hyphen directly before the airport name",
    "hyphen_direct_blank": "hyphen directly before the airport name, final blank",
    "no_hyphen": "no hyphen before the airport name",
    "no_hyphen_comma": "no hyphen, a comma before the parenthesis",
    "blank_before_code": "blank before the code inside the parentheses",
    "nbsp_in_name": "a no-break space between two words of the airport name",
}


def note(table, reason, row):
    NOTES.setdefault(table, {}).setdefault(reason, []).append(row)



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


def hand_variant_counts(rows, variants):
    """How many of the rows written by hand are of each census variant."""
    return census.variant_counts(rows, variants)[0]


def form_counts(forms, stated, table, variants, hand_rows):
    """The forms with the number of rows each takes: a census variant's rows less those
    written by hand, or the number given where the form shares its variant with others."""
    hand_counts = hand_variant_counts(hand_rows, variants)
    return [(form, rows if isinstance(rows, int) else
             stated[f"{table} variant: {rows}"] - hand_counts[rows], need)
            for form, rows, need in forms]


# ---------------------------------------------------------------------------------------
# Row forms


def code_row(code, place, name, form):
    if form == "further_colon":
        head, _, tail = name.partition(" ")
        name = head + ": " + tail
    if form == "nbsp_in_name":
        name = name.replace(" ", NBSP, 1)
    if form == "blank_comma":
        place = place.replace(",", " ,", 1)
    return {
        "full": f"{code} : {place} : {name} ",
        "nbsp_in_name": f"{code} : {place} : {name} ",
        "blank_comma": f"{code} : {place} : {name} " if name else f"{code} : {place} ",
        "further_colon": f"{code} : {place} : {name} ",
        "noname": f"{code} : {place} ",
        "empty": f"{code} : {place} : ",
        "full_nb": f"{code} : {place} : {name}",
        "noname_nb": f"{code} : {place}",
        "colon_place": f"{code} : {place}: ",
        "colon_place_name_nb": f"{code} : {place}: {name}",
        "nbsp_after_first": f"{code} :{NBSP}{place} : {name} ",
        "nbsp_before_second": f"{code} : {place}{NBSP}: {name} ",
        "long4": f"{code}{code[-1]} : {place} : {name} ",
        "long4_nb": f"{code}{code[-1]} : {place}",
        "long2": f"{code}{code} : {place} : {name} ",
    }[form]


# Forms of the generated code rows and their rows: the census variant they make (form_counts).
CODE_FORMS = [
    ("noname_nb", "without airport name, no final blank", "noname"),
    ("colon_place", "colon after the place, nothing after it", "noname"),
    ("colon_place_name_nb", "colon after the place, with an airport name", "name"),
    ("nbsp_after_first", "no-break space after the first colon", "name"),
    ("nbsp_before_second", "no-break space before the second colon", "name"),
    ("further_colon", "further colon inside the airport name", "two words"),
    ("nbsp_in_name", 1, "two words"),
    ("blank_comma", 2, "name"),
    ("empty", "empty airport name", "any"),
    ("full_nb", "with airport name, no final blank", "name"),
]
# The shortest row of the code table.
CODE_FORCED_FORMS = {"LFW": "noname"}
# The longest row of the name table.
NAME_FORCED_FORMS = {"NAT": "hyphen_direct"}


def name_row(code, place, name, form):
    if form == "nbsp_in_name":
        name = name.replace(" ", NBSP, 1)
    return {
        "full": f"{place} ({code}) - {name}",
        "nbsp_in_name": f"{place} ({code}) - {name}",
        "noname": f"{place} ({code})",
        "full_blank": f"{place} ({code}) - {name} ",
        "code_blank": f"{place} ({code}) ",
        "hyphen_direct": f"{place} ({code}) -{name}",
        "hyphen_direct_blank": f"{place} ({code}) -{name} ",
        "no_hyphen": f"{place} ({code}) {name}",
        "no_hyphen_comma": f"{place}, ({code}) {name}",
        "blank_before_code": f"{place} ( {code}) - {name} ",
    }[form]


NAME_FORMS = [
    ("full_blank", "final blank after the airport name", "name"),
    ("code_blank", "final blank after the code", "noname"),
    ("hyphen_direct", 8, "name"),
    ("hyphen_direct_blank", 1, "name"),
    ("no_hyphen", 1, "name"),
    ("no_hyphen_comma", 1, "name"),
    ("blank_before_code", "blank before the code", "name"),
    ("nbsp_in_name", 6, "two words"),
]


def noname_rows(stated, table, variants, hand_rows):
    """Generated rows without airport name: the variant's rows less those written by hand."""
    return stated[f"{table} variant: without airport name"] - \
        hand_variant_counts(hand_rows, variants)["without airport name"]


def fits(airport, need):
    """Whether the airport can take a form: "two words" forms split its name."""
    return need != "two words" or (" " in airport.name and ":" not in airport.name)


def assign_forms(codes, airports, forms, noname_rows, shortest=0, prefer=(), forced=None):
    """Form of each code: the irregular forms spread over the alphabet, then the rows
    without airport name (airports without a name of their own first), then the rest."""
    order = sorted(codes, key=lambda c: (spread(c), c))
    form_of = {c: f for c, f in (forced or {}).items() if c in codes}
    for c, f in form_of.items():
        forms = [(g, n - (g == f), need) for g, n, need in forms]
    for form, count, need in forms:
        for c in order:
            if count == 0:
                break
            if c not in form_of and fits(airports[c], need) and \
                    (need != "noname" or len(airports[c].place()) + 7 >= shortest):
                form_of[c] = form
                count -= 1
    # Rows without airport name: first the airports named after their city.
    rest = [c for c in order if c not in form_of]
    prefer = set(prefer)
    rest.sort(key=lambda c: (c not in prefer, airports[c].name != airports[c].city, spread(c), c))
    rest = [c for c in rest if len(airports[c].place()) + 7 >= shortest]
    for c in rest[:noname_rows - sum(f == "noname" for f in form_of.values())]:
        form_of[c] = "noname"
    return form_of


# ---------------------------------------------------------------------------------------
# Choosing the airports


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


# ---------------------------------------------------------------------------------------


class Row:
    """A row still to be written: its fields, its form and which name form it uses."""

    def __init__(self, code, place, forms, form, render, text=None):
        self.code = code
        self.place = place
        self.forms = forms
        self.form = form
        self.render = render
        self.choice = 0
        self.text_fixed = text

    def text(self, choice=None):
        if self.text_fixed is not None:
            return self.text_fixed
        name = self.forms[self.choice if choice is None else choice] if self.forms else ""
        return self.render(self.code, self.place, name, self.form)

    def lengths(self):
        """The row's length with each name form."""
        if self.text_fixed is not None or not self.forms or not takes_name(self.form):
            return [len(self.text())]
        return [len(self.text(i)) for i in range(len(self.forms))]


def takes_name(form):
    return form not in ("noname", "empty", "noname_nb", "colon_place", "code_blank", "long4_nb")


def fit_total(rows, total, longest):
    """Chooses a name form for every row so that the rows hold `total` bytes and the
    longest is `longest` long: one row is made that long, then rows grow one by one in
    a fixed order, then one or two rows make up what is left. Returns what is left (0);
    the census reports a table that still differs."""
    free = [r for r in rows if len(r.lengths()) > 1]
    for r in free:
        r.forms = [f for i, f in enumerate(r.forms) if r.lengths()[i] <= longest] or r.forms[:1]
    if max(len(r.text()) for r in rows) < longest:
        for r in sorted(free, key=lambda r: (spread(r.code), r.code)):
            if longest in r.lengths():
                r.choice = r.lengths().index(longest)
                break
    top = [r for r in rows if len(r.text()) == longest]
    need = total - sum(len(r.text()) for r in rows)
    order = sorted(free, key=lambda r: (spread(r.code + "fit"), r.code))
    for r in order:
        if need <= 0:
            break
        if r in top[:1]:
            continue
        lens = r.lengths()
        now = lens[r.choice]
        best = max((i for i in range(len(lens)) if lens[i] - now <= need), key=lambda i: lens[i])
        need -= lens[best] - now
        r.choice = best
    # What is left is made up by one row, or by two rows changing together.
    if need:
        steps = {}
        for r in order:
            if r in top[:1]:
                continue
            lens = r.lengths()
            for i in range(len(lens)):
                d = lens[i] - lens[r.choice]
                if d and d not in steps:
                    steps[d] = (r, i)
        for d, (r, i) in sorted(steps.items()):
            if d == need:
                r.choice = i
                return 0
        for d, (r, i) in sorted(steps.items()):
            other = steps.get(need - d)
            if other and other[0] is not r:
                r.choice = i
                other[0].choice = other[1]
                return 0
    return need


def build(airports, stated):
    chosen, doubled = choose(airports, stated)
    rows = [Row(census.leading_code(t)[:3], None, None, "fixed", None, t) for t in hand.CODE_ROWS]
    free = [c for c in chosen if not SENSITIVE.fullmatch(c) and c not in doubled]
    form_of = assign_forms(free, airports,
                           form_counts(CODE_FORMS, stated, "code", census.CODE_VARIANTS,
                                       hand.CODE_ROWS),
                           noname_rows(stated, "code", census.CODE_VARIANTS, hand.CODE_ROWS),
                           stated["code: shortest row"], forced=CODE_FORCED_FORMS)
    for c in chosen:
        a = airports[c]
        rows.append(Row(c, a.place(), a.forms, form_of.get(c, "full"), code_row))
    for c in doubled:
        a = airports[c]
        second = Row(c, a.place(), [a.names[-1]], "full", code_row)
        rows.append(second)
    for c, form in LONG_CODES:
        a = airports[c]
        rows.append(Row(c, a.place(), a.forms, form, code_row))
    fit_total(rows, stated["code: total bytes"], stated["code: longest row"])
    code_rows = order_code_table([r.text() for r in rows])
    NOTES.clear()
    for r in rows:
        if r.form in CODE_NOTED_FORMS:
            note("code table", CODE_NOTED_FORMS[r.form], r.text())
    for r in rows[-len(doubled) - len(LONG_CODES):-len(LONG_CODES)]:
        note("code table", "second row of a doubled code (HOU: the same row twice; the "
             "others with the airport name OpenFlights gives)", r.text())

    code_places = {r.code: (r.place if r.place is not None else census.code_place(r.text()))
                   for r in rows}
    # Fewer places that begin like another, until the rows descend where they must.
    extra = []
    while True:
        name_rows = build_name_table(airports, stated, code_places, form_of, extra)
        b = [census.as_bytes(r) for r in name_rows]
        descents = [i for i in range(len(b) - 1) if b[i] > b[i + 1]]
        if len(descents) <= stated["name: neighbours descending in byte order"]:
            break
        droppable = [census.name_code(name_rows[j]) for i in descents for j in (i + 1, i)
                     if census.place_name(name_rows[i]) != census.place_name(name_rows[i + 1])
                     and census.name_code(name_rows[j]) in code_places
                     and census.place_name(name_rows[j]) not in
                     {census.place_name(r) for k, r in enumerate(name_rows) if k != j}]
        droppable = [c for c in droppable if c and c not in extra and c not in REQUIRED
                     and not SENSITIVE.fullmatch(c)]
        if not droppable:
            break
        extra.append(droppable[0])
    return code_rows, name_rows


def order_code_table(rows):
    rows = sorted(rows, key=census.as_bytes)
    # Three rows stand one place early, before the row that should precede them.
    for early, late in (("AJN", "AJA"), ("HDY", "HDS"), ("ICT", "ICN")):
        codes = [census.leading_code(r) for r in rows]
        if early in codes and late in codes:
            i, j = codes.index(late), codes.index(early)
            rows.insert(i, rows.pop(j))
    return rows


# ---------------------------------------------------------------------------------------
# Name table

# Name-table place names that take exactly the rows the order relies on (the largest
# place-name group takes its stated rows; see place_limits).
PLACE_LIMITS = {re.compile(r"DU[LNR].*"): 7, re.compile(r"DUSSELDORF"): 2,
                re.compile(r"SANTA MARIA"): 2, re.compile(r"SANTO DOMINGO"): 2,
                re.compile(r"TENERIFE.*"): 3,
                re.compile(r"HANOI|HANNOVER|KARPATHOS|KARLSRUHE BADEN-BADEN"): 4,
                re.compile(r"ST [D-F].*|ST CR.*|ST CO.*|ST-.*"): 2}


def place_limits(stated):
    place, rows = stated["name: largest place-name group"].rsplit(" ", 1)
    limits = dict(PLACE_LIMITS)
    limits[re.compile(re.escape(place))] = int(rows)
    return limits

# Codes of the code table that the name table gives without their code.
NO_CODE_FORCED = ["ANR", "PSC", "RLG"]
# The name table's own codes: the three letters of the longer codes first.
NAME_ONLY_FORCED = ["HRB", "PGV"] + [c for c, _ in LONG_CODES]
NAME_DOUBLED_FORCED = ["TFN"]
# Name-table places written from the airport data rather than as the code row has them.
NAME_PLACE_FROM_DATA = {"BZV", "GMP", "PRN"}
NAME_CITIES = {"NRN": "Dusseldorf"}
# Countries followed by their own name in the language of the country.
NATIVE_COUNTRY_NAMES = {"BEG": "Serbia (Srbija)", "LJU": "Slovenia (Slovenija)",
                        "BUD": "Hungary (Magyarorszag)", "WAW": "Poland (Polska)"}
# Airports whose name keeps the source's parenthesised part.
PARENTHESISED_NAMES = ["LIS", "ASE"]

CROSS_REFERENCES = ["Bombay, see Mumbai", "Peking, see Beijing", "Saigon, see Ho Chi Minh City",
                    "Calcutta, see Kolkata"]
# Rows without code, from airports of the code table only: (form, rows).
NO_CODE_FORMS = [("place_airport", 5), ("place_only", 20), ("place_only_blank", 1),
                 ("place_in_parentheses", 4), ("blank_in_parentheses", 1),
                 ("nbsp_in_parentheses", 1)]


def no_code_row(place, city, name, form):
    return {
        "place_airport": f"{place} - {name}",
        "place_only": place,
        "place_only_blank": place + " ",
        "place_in_parentheses": f"{place} ( {city})",
        "blank_in_parentheses": f"{place} ( )",
        "nbsp_in_parentheses": f"{place} ({NBSP})",
    }[form]


def place_allowed(limits, counts, key):
    for rx, limit in limits.items():
        if rx.fullmatch(key):
            return sum(n for k, n in counts.items() if rx.fullmatch(k)) < limit
    return True


def prefix_related(k, keys):
    """Whether place name k and another begin alike so that their rows, compared whole,
    descend ("Hamilton, ..." before "Hamilton Island")."""
    for o in keys:
        short, long_ = (o, k) if len(o) < len(k) else (k, o)
        if short != long_ and long_.startswith(short) and long_[len(short)] < ",":
            return True
    return False


def build_name_table(airports, stated, code_places, code_form_of, extra_code_only=()):
    fixed_rows = list(hand.NAME_ROWS)
    fixed_codes = {census.name_code(r) for r in fixed_rows} - {None}
    code_codes = [c for c in code_places if c not in NAME_ONLY_FORCED]

    def place_of(c):
        a = airports[c]
        if c in code_places and c not in NAME_PLACE_FROM_DATA:
            place = code_places[c]
        else:
            place = a.place()
        if c in NAME_CITIES:
            place = NAME_CITIES[c] + place[len(a.city):]
        if c in NATIVE_COUNTRY_NAMES:
            place = place.replace(a.country, NATIVE_COUNTRY_NAMES[c])
        if c in abbreviated:
            place = place.replace("United Kingdom", "UK")
        return place

    abbreviated = set()

    def key(place):
        # A row without a comma is its own place name, one of a kind.
        return census.place_name(place) if "," in place else place + "\0"

    counts = {}
    for r in fixed_rows:
        counts[key(r)] = counts.get(key(r), 0) + 1
    shared = [c for c in code_codes if c not in fixed_codes and c not in NO_CODE_FORCED]
    for c in shared:
        counts[key(place_of(c))] = counts.get(key(place_of(c)), 0) + 1

    # Code-table-only airports: the lowest ranked among those whose place stands alone.
    protected = REQUIRED | set(NATIVE_COUNTRY_NAMES) | set(PARENTHESISED_NAMES) | \
        set(NAME_DOUBLED_FORCED) | set(hand.CITIES) | set(NAME_CITIES)
    lone = [c for c in shared if counts[key(place_of(c))] == 1 and c not in protected
            and not SENSITIVE.fullmatch(c)]
    lone.sort(key=lambda c: (airports[c].rank, c))
    lone = [c for c in lone if c not in extra_code_only]
    shortest = stated["name: shortest row"]
    short = [c for c in lone if len(place_of(c)) == shortest][:1]
    lone = short + [c for c in lone if c not in short]
    code_only = NO_CODE_FORCED + list(extra_code_only)
    # The longer codes of the code table are not in the name table either.
    code_only_rows = stated["both: code-table codes not in the name table"] - \
        stated["both: longer codes"]
    code_only += lone[:code_only_rows - len(code_only)]
    for c in code_only[len(NO_CODE_FORCED):]:
        counts[key(place_of(c))] -= 1
    shared = [c for c in shared if c not in code_only]
    counts = {k: n for k, n in counts.items() if n}

    def stats(cnt):
        multi = [n for n in cnt.values() if n > 1]
        return len(cnt), len(multi), sum(multi)

    def add(k):
        counts[k] = counts.get(k, 0) + 1

    # Rows without code keep the places of code-table-only airports: each a place of its own.
    no_code = []
    spare = sorted(code_only[len(NO_CODE_FORCED) + len(extra_code_only):],
                   key=lambda c: (spread(c), c))
    for form, n in NO_CODE_FORMS:
        for _ in range(n):
            # The shortest row of the table is a place alone, 13 characters long.
            c = next((c for c in spare if form == "place_only" and len(place_of(c)) == shortest
                      and not any(len(r) == shortest for r in no_code)), spare[0])
            spare.remove(c)
            a = airports[c]
            no_code.append(no_code_row(place_of(c), a.city, a.forms[0], form))
            add(key(no_code[-1]))
    for r in CROSS_REFERENCES:
        add(key(r))
    d0, m0, r0 = stats(counts)
    target_d = stated["name: different place names"]
    target_m = stated["name: place names of more than one row"]
    target_r = stated["name: rows of those place names"]
    name_only_rows = stated["both: name-table codes not in the code table"]
    doubled_rows = stated["name: codes in two rows"]
    adds = name_only_rows + doubled_rows
    new_places = target_d - d0
    pairs = target_m - m0
    joins = adds - new_places - pairs
    assert joins >= 0 and r0 + 2 * pairs + joins == target_r, (d0, m0, r0, new_places, pairs)

    # The second row of a doubled code gives the other name the sources know.
    doubled = list(NAME_DOUBLED_FORCED)
    for c in doubled:
        add(key(place_of(c)))
    ranked = sorted(shared, key=lambda c: (-airports[c].rank, c))
    for c in ranked:
        if len(doubled) == doubled_rows:
            break
        k = key(place_of(c))
        if c not in doubled and len(airports[c].names) > 1 and counts[k] == 1 and \
                not SENSITIVE.fullmatch(c) and c not in protected:
            doubled.append(c)
            add(k)
    name_only = list(NAME_ONLY_FORCED)
    for c in name_only:
        add(key(place_of(c)))
    d, m, r = stats(counts)
    limits = place_limits(stated)
    outside = sorted((a for a in airports.values()
                      if a.code not in code_places and a.code not in name_only
                      and a.code not in EXCLUDED and a.code != "HDS"),
                     key=lambda a: (-a.rank, a.code))
    for a in outside:
        if len(name_only) == name_only_rows:
            break
        k = key(place_of(a.code))
        if not place_allowed(limits, counts, k) or (k not in counts and prefix_related(k, counts)):
            continue
        n = counts.get(k, 0)
        want_new = target_d - d > 0
        want_pair = target_m - m > 0
        want_join = (target_r - r) - 2 * (target_m - m) > 0
        if (n == 0 and want_new) or (n == 1 and want_pair) or (n > 1 and want_join):
            name_only.append(a.code)
            add(k)
            d, m, r = stats(counts)

    # Forms of the rows with code.
    with_code = shared + name_only
    prefer = [c for c in with_code if not takes_name(code_form_of.get(c, "full"))]
    nform = assign_forms([c for c in with_code if not SENSITIVE.fullmatch(c)
                          and c not in PARENTHESISED_NAMES and c not in NATIVE_COUNTRY_NAMES],
                         airports,
                         form_counts(NAME_FORMS, stated, "name", census.NAME_VARIANTS,
                                     hand.NAME_ROWS),
                         noname_rows(stated, "name", census.NAME_VARIANTS, hand.NAME_ROWS),
                         shortest, prefer, NAME_FORCED_FORMS)
    # Shared codes whose place reads differently: the natural ones, then places with the
    # country abbreviated, as the Shetland row has it.
    differing = {c for c in shared if place_of(c) != code_places[c]}
    differing |= {census.name_code(r) for r in fixed_rows if census.name_code(r) in code_places
                  and census.name_place(r, census.name_code(r)) != code_places[census.name_code(r)]}
    british = [c for c in sorted(shared, key=lambda c: (-airports[c].rank, c))
               if airports[c].iso == "GB" and c not in differing and c not in protected]
    differing |= {c for c in shared if code_form_of.get(c) == "blank_comma"
                  or nform.get(c) == "no_hyphen_comma"}
    british = [c for c in british if c not in differing]
    reading_differently = stated["both: shared codes whose place reads differently"]
    abbreviated.update(british[:reading_differently - len(differing)])

    rows = [Row(None, None, None, "fixed", None, t) for t in fixed_rows + no_code +
            CROSS_REFERENCES]
    for c in with_code:
        a = airports[c]
        forms = a.forms
        if c in PARENTHESISED_NAMES:
            forms = [a.full_name]
        rows.append(Row(c, place_of(c), forms, nform.get(c, "full"), name_row))
    for c in doubled:
        a = airports[c]
        rows.append(Row(c, place_of(c), [a.names[-1]], "full", name_row))
    fit_total(rows, stated["name: total bytes"], stated["name: longest row"])
    NOTES.pop("name table", None)
    for r in rows[len(fixed_rows):len(fixed_rows) + len(no_code)]:
        note("name table", "no code (a place of the code table only)", r.text())
    for r in CROSS_REFERENCES:
        note("name table", "cross-reference to the city's present name", r)
    for r in rows:
        if r.form in NAME_NOTED_FORMS:
            note("name table", NAME_NOTED_FORMS[r.form], r.text())
        if r.code in abbreviated:
            note("name table", "country abbreviated (UK)", r.text())
        if r.code in NATIVE_COUNTRY_NAMES:
            note("name table", "the country's own name in parentheses", r.text())
        if r.code in NAME_CITIES:
            note("name table", "the city the airport markets itself by (OurAirports keyword "
                 "Dusseldorf Regional)", r.text())
    for r in rows[-len(doubled):]:
        note("name table", "second row of a doubled code, with the airport name OpenFlights "
             "gives", r.text())
    return order_name_table([r.text() for r in rows], stated["name: of those, descending"])


def order_name_table(rows, descending_pairs):
    """Ascending by place name; the rows of one place name in no particular order (some
    groups descend, the others ascend); then the seven rows that stand out of place."""
    groups = {}
    for r in rows:
        groups.setdefault(census.place_name(r), []).append(r)
    keys = sorted(groups, key=census.as_bytes)
    for k in keys:
        groups[k].sort(key=lambda r: census.as_bytes(census.upper_text(r)))
    budget = descending_pairs
    for k in sorted(keys, key=lambda k: (spread(k.encode("cp1251").hex()), k)):
        g = groups[k]
        if len(g) > 1 and k != "SANTA MARIA" and budget > 0:
            d = min(budget, len(g) - 1)
            g[: d + 1] = reversed(g[: d + 1])
            budget -= d
    out = [r for k in keys for r in groups[k]]
    return move_out_of_place(out)


def move_out_of_place(rows):
    def index(pred):
        return next(i for i, r in enumerate(rows) if pred(r))

    def place(r):
        return census.place_name(r)

    def move(pred, before=None, after=None):
        picked = [r for r in rows if pred(r)]
        for r in picked:
            rows.remove(r)
        i = index(before) if before else index(after) + 1
        rows[i:i] = picked

    move(lambda r: place(r) == "DUSSELDORF", before=lambda r: place(r)[:3] in ("DUL", "DUN", "DUR"))
    move(lambda r: place(r) == "HANOI", before=lambda r: place(r) == "HANNOVER")
    move(lambda r: place(r) == "KARPATHOS", before=lambda r: place(r) == "KARLSRUHE BADEN-BADEN")
    santo_domingo = [r for r in rows if place(r) == "SANTO DOMINGO"][-1]
    move(lambda r: r.startswith("Santa Maria, Portugal"), after=lambda r: r is santo_domingo)
    move(lambda r: place(r) == "ST-DENIS DE LA REUNION",
         after=lambda r: place(r) == "ST CROIX ISLAND")
    move(lambda r: place(r) == "TENERIFE SUR", before=lambda r: place(r) == "TENERIFE")
    return rows
