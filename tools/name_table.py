"""The name table: `place (code) - airport` rows, the places as the code table writes them
for most codes, and the rows that only the name table has."""

import re

from . import census
from . import hand_rows as hand
from .airport_choice import EXCLUDED, LONG_CODES, REQUIRED, SENSITIVE
from .name_order import order_name_table
from .row_fitting import (Row, assign_forms, fit_total, form_counts, generated_noname_rows,
                          takes_name)
from .sources import spread

NBSP = "\xa0"

# Forms of generated rows that data/README.md lists, with the reason it gives.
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


# Forms of the generated name rows and their rows: the census variant they make (form_counts).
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
# The longest row of the name table.
NAME_FORCED_FORMS = {"NAT": "hyphen_direct"}

# Name-table place names that take exactly the rows the order relies on (the largest
# place-name group takes its stated rows; see place_limits).
PLACE_LIMITS = {re.compile(r"DU[LNR].*"): 7, re.compile(r"DUSSELDORF"): 2,
                re.compile(r"SANTA MARIA"): 2, re.compile(r"SANTO DOMINGO"): 2,
                re.compile(r"TENERIFE.*"): 3,
                re.compile(r"HANOI|HANNOVER|KARPATHOS|KARLSRUHE BADEN-BADEN"): 4,
                re.compile(r"ST [D-F].*|ST CR.*|ST CO.*|ST-.*"): 2}


def place_limits(stated):
    """PLACE_LIMITS with the largest place-name group's rows."""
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
# Rows without code, from airports of the code table only, and their rows (form_counts).
NO_CODE_FORMS = [("place_airport", "place and airport name without code", None),
                 ("place_only", 20, None), ("place_only_blank", 1, None),
                 ("place_in_parentheses", "no code: a blank and the place name", None),
                 ("blank_in_parentheses", "no code: a lone blank", None),
                 ("nbsp_in_parentheses", "no code: a no-break space", None)]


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


# Codes whose rows stand as planned: never left out of the name table, doubled or abbreviated.
PROTECTED = frozenset(REQUIRED | set(NATIVE_COUNTRY_NAMES) | set(PARENTHESISED_NAMES) |
                      set(NAME_DOUBLED_FORCED) | set(hand.CITIES) | set(NAME_CITIES))


def place_key(place):
    """The place name a row is ordered and counted by: a row without a comma is its own
    place name, one of a kind."""
    return census.place_name(place) if "," in place else place + "\0"


class NameTablePlan:
    """The name table in the making: the place each airport's row gives, and how many rows
    each place name has so far. The stated figures say how many place names the table has,
    how many of them have more than one row, and how many rows those have; the rows of the
    name table only and the second rows of doubled codes are chosen to meet them."""

    def __init__(self, airports, stated, code_places):
        self.airports = airports
        self.stated = stated
        self.code_places = code_places
        self.abbreviated = set()  # codes whose place writes the United Kingdom as UK
        self.counts = {}  # rows of each place name (place_key)

    def place_of(self, code):
        a = self.airports[code]
        if code in self.code_places and code not in NAME_PLACE_FROM_DATA:
            place = self.code_places[code]
        else:
            place = a.place()
        if code in NAME_CITIES:
            place = NAME_CITIES[code] + place[len(a.city):]
        if code in NATIVE_COUNTRY_NAMES:
            place = place.replace(a.country, NATIVE_COUNTRY_NAMES[code])
        if code in self.abbreviated:
            place = place.replace("United Kingdom", "UK")
        return place

    def add_place(self, place):
        k = place_key(place)
        self.counts[k] = self.counts.get(k, 0) + 1

    def place_figures(self):
        """Place names, place names of more than one row, rows of those place names."""
        multi = [n for n in self.counts.values() if n > 1]
        return len(self.counts), len(multi), sum(multi)

    def shared_codes(self):
        """The codes that keep their row in both tables, their places counted with those of
        the rows written by hand."""
        for r in hand.NAME_ROWS:
            self.add_place(r)
        fixed_codes = {census.name_code(r) for r in hand.NAME_ROWS} - {None}
        shared = [c for c in self.code_places if c not in NAME_ONLY_FORCED
                  and c not in fixed_codes and c not in NO_CODE_FORCED]
        for c in shared:
            self.add_place(self.place_of(c))
        return shared

    def choose_code_only(self, shared, extra):
        """Codes of the code table only: the given ones, those of earlier rounds (extra), then
        the lowest ranked whose place stands alone, one whose place is as long as the
        shortest row first."""
        lone = [c for c in shared if self.counts[place_key(self.place_of(c))] == 1
                and c not in PROTECTED and not SENSITIVE.fullmatch(c)]
        lone.sort(key=lambda c: (self.airports[c].rank, c))
        lone = [c for c in lone if c not in extra]
        shortest = self.stated["name: shortest row"]
        short = [c for c in lone if len(self.place_of(c)) == shortest][:1]
        lone = short + [c for c in lone if c not in short]
        code_only = NO_CODE_FORCED + list(extra)
        # The longer codes of the code table are not in the name table either.
        code_only_rows = self.stated["both: code-table codes not in the name table"] - \
            self.stated["both: longer codes"]
        code_only += lone[:code_only_rows - len(code_only)]
        for c in code_only[len(NO_CODE_FORCED):]:
            self.counts[place_key(self.place_of(c))] -= 1
        self.counts = {k: n for k, n in self.counts.items() if n}
        return code_only

    def rows_without_code(self, spare):
        """Rows without code keep the places of code-table-only airports: each a place of its
        own. The shortest row of the table is one of them, a place alone."""
        shortest = self.stated["name: shortest row"]
        no_code = []
        spare = sorted(spare, key=lambda c: (spread(c), c))
        forms = form_counts(NO_CODE_FORMS, self.stated, "name", census.NAME_VARIANTS,
                            hand.NAME_ROWS)
        for form, n, _ in forms:
            for _ in range(n):
                c = next((c for c in spare if form == "place_only"
                          and len(self.place_of(c)) == shortest
                          and not any(len(r) == shortest for r in no_code)), spare[0])
                spare.remove(c)
                a = self.airports[c]
                no_code.append(no_code_row(self.place_of(c), a.city, a.forms[0], form))
                self.add_place(no_code[-1])
        return no_code

    def check_place_figures(self):
        """Whether the rows still to come can bring the place names to their figures: each
        row of the name table only and each second row of a doubled code makes a new place
        name, a second row of a place name or a further one."""
        d0, m0, r0 = self.place_figures()
        adds = self.stated["both: name-table codes not in the code table"] + \
            self.stated["name: codes in two rows"]
        new_places = self.stated["name: different place names"] - d0
        pairs = self.stated["name: place names of more than one row"] - m0
        joins = adds - new_places - pairs
        assert joins >= 0 and r0 + 2 * pairs + joins == \
            self.stated["name: rows of those place names"], (d0, m0, r0, new_places, pairs)

    def choose_doubled(self, shared):
        """Codes with a second row, which gives the other name the sources know: the given
        ones, then the highest ranked whose place has one row."""
        doubled = list(NAME_DOUBLED_FORCED)
        for c in doubled:
            self.add_place(self.place_of(c))
        ranked = sorted(shared, key=lambda c: (-self.airports[c].rank, c))
        for c in ranked:
            if len(doubled) == self.stated["name: codes in two rows"]:
                break
            k = place_key(self.place_of(c))
            if c not in doubled and len(self.airports[c].names) > 1 and self.counts[k] == 1 \
                    and not SENSITIVE.fullmatch(c) and c not in PROTECTED:
                doubled.append(c)
                self.add_place(self.place_of(c))
        return doubled

    def choose_name_only(self):
        """Codes of the name table only: the given ones, then the highest ranked airports
        outside the code table whose place is what the place names still want (a new one, a
        second row, a further row)."""
        name_only = list(NAME_ONLY_FORCED)
        for c in name_only:
            self.add_place(self.place_of(c))
        target_d = self.stated["name: different place names"]
        target_m = self.stated["name: place names of more than one row"]
        target_r = self.stated["name: rows of those place names"]
        d, m, r = self.place_figures()
        limits = place_limits(self.stated)
        outside = sorted((a for a in self.airports.values()
                          if a.code not in self.code_places and a.code not in name_only
                          and a.code not in EXCLUDED and a.code != "HDS"),
                         key=lambda a: (-a.rank, a.code))
        for a in outside:
            if len(name_only) == self.stated["both: name-table codes not in the code table"]:
                break
            k = place_key(self.place_of(a.code))
            if not place_allowed(limits, self.counts, k) or \
                    (k not in self.counts and prefix_related(k, self.counts)):
                continue
            n = self.counts.get(k, 0)
            want_new = target_d - d > 0
            want_pair = target_m - m > 0
            want_join = (target_r - r) - 2 * (target_m - m) > 0
            if (n == 0 and want_new) or (n == 1 and want_pair) or (n > 1 and want_join):
                name_only.append(a.code)
                self.add_place(self.place_of(a.code))
                d, m, r = self.place_figures()
        return name_only

    def row_forms(self, with_code, code_form_of):
        """Form of each row with code; the rows without airport name go first to the
        airports whose code row has none either."""
        prefer = [c for c in with_code if not takes_name(code_form_of.get(c, "full"))]
        return assign_forms([c for c in with_code if not SENSITIVE.fullmatch(c)
                             and c not in PARENTHESISED_NAMES and c not in NATIVE_COUNTRY_NAMES],
                            self.airports,
                            form_counts(NAME_FORMS, self.stated, "name", census.NAME_VARIANTS,
                                        hand.NAME_ROWS),
                            generated_noname_rows(self.stated, "name", census.NAME_VARIANTS,
                                                  hand.NAME_ROWS),
                            self.stated["name: shortest row"], prefer, NAME_FORCED_FORMS)

    def abbreviate_places(self, shared, code_form_of, form_of):
        """Shared codes whose place reads differently in the two tables: the natural ones,
        then places with the country abbreviated, as the Shetland row has it."""
        differing = {c for c in shared if self.place_of(c) != self.code_places[c]}
        for r in hand.NAME_ROWS:
            c = census.name_code(r)
            if c in self.code_places and census.name_place(r, c) != self.code_places[c]:
                differing.add(c)
        british = [c for c in sorted(shared, key=lambda c: (-self.airports[c].rank, c))
                   if self.airports[c].iso == "GB" and c not in differing and c not in PROTECTED]
        differing |= {c for c in shared if code_form_of.get(c) == "blank_comma"
                      or form_of.get(c) == "no_hyphen_comma"}
        british = [c for c in british if c not in differing]
        reading_differently = self.stated["both: shared codes whose place reads differently"]
        self.abbreviated.update(british[:reading_differently - len(differing)])

    def rows(self, no_code, with_code, doubled, form_of):
        """The rows to be written, with the airport-name forms that bring the table to its
        bytes and its longest row: the hand rows, the rows without code, the cross-references,
        the rows with code, the second rows of doubled codes."""
        rows = [Row(None, None, None, "fixed", None, t) for t in hand.NAME_ROWS + no_code +
                CROSS_REFERENCES]
        for c in with_code:
            a = self.airports[c]
            forms = [a.full_name] if c in PARENTHESISED_NAMES else a.forms
            rows.append(Row(c, self.place_of(c), forms, form_of.get(c, "full"), name_row))
        for c in doubled:
            rows.append(Row(c, self.place_of(c), [self.airports[c].names[-1]], "full", name_row))
        fit_total(rows, self.stated["name: total bytes"], self.stated["name: longest row"])
        return rows


def build_name_table(airports, stated, code_places, code_form_of, extra_code_only=()):
    """The name table's rows in order and the rows that are not straight from a source, by
    reason. code_places and code_form_of: the place and the form of each code's row in the
    code table; extra_code_only: codes left out of the name table besides those chosen."""
    plan = NameTablePlan(airports, stated, code_places)
    shared = plan.shared_codes()
    code_only = plan.choose_code_only(shared, extra_code_only)
    shared = [c for c in shared if c not in code_only]
    no_code = plan.rows_without_code(code_only[len(NO_CODE_FORCED) + len(extra_code_only):])
    for r in CROSS_REFERENCES:
        plan.add_place(r)
    plan.check_place_figures()
    doubled = plan.choose_doubled(shared)
    with_code = shared + plan.choose_name_only()
    form_of = plan.row_forms(with_code, code_form_of)
    plan.abbreviate_places(shared, code_form_of, form_of)
    rows = plan.rows(no_code, with_code, doubled, form_of)
    notes = name_table_notes(rows, no_code, doubled, plan.abbreviated)
    return order_name_table([r.text() for r in rows], stated["name: of those, descending"]), notes


def name_table_notes(rows, no_code, doubled, abbreviated):
    notes = {"no code (a place of the code table only)": list(no_code),
             "cross-reference to the city's present name": list(CROSS_REFERENCES)}

    def note(reason, row):
        notes.setdefault(reason, []).append(row.text())

    for r in rows:
        if r.form in NAME_NOTED_FORMS:
            note(NAME_NOTED_FORMS[r.form], r)
        if r.code in abbreviated:
            note("country abbreviated (UK)", r)
        if r.code in NATIVE_COUNTRY_NAMES:
            note("the country's own name in parentheses", r)
        if r.code in NAME_CITIES:
            note("the city the airport markets itself by (OurAirports keyword Dusseldorf "
                 "Regional)", r)
    for r in rows[-len(doubled):]:
        note("second row of a doubled code, with the airport name OpenFlights gives", r)
    return notes
