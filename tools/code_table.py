"""The code table: `code : place : airport ` rows in their forms, in byte order but for
three rows that stand one place early."""

from . import census
from . import hand_rows as hand
from .airport_choice import LONG_CODES, SENSITIVE, choose
from .row_fitting import Row, assign_forms, fit_total, form_counts, generated_noname_rows

NBSP = "\xa0"

# Forms of generated rows that data/README.md lists, with the reason it gives.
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


def build_code_table(airports, stated):
    """The code table's rows in order; the place and the form of each code's row, which
    the name table follows; the rows that are not straight from a source, by reason."""
    chosen, doubled = choose(airports, stated)
    rows = [Row(census.leading_code(t)[:3], None, None, "fixed", None, t) for t in hand.CODE_ROWS]
    free = [c for c in chosen if not SENSITIVE.fullmatch(c) and c not in doubled]
    form_of = assign_forms(free, airports,
                           form_counts(CODE_FORMS, stated, "code", census.CODE_VARIANTS,
                                       hand.CODE_ROWS),
                           generated_noname_rows(stated, "code", census.CODE_VARIANTS,
                                                 hand.CODE_ROWS),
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
    notes = {}
    for r in rows:
        if r.form in CODE_NOTED_FORMS:
            notes.setdefault(CODE_NOTED_FORMS[r.form], []).append(r.text())
    notes["second row of a doubled code (HOU: the same row twice; the others with the airport "
          "name OpenFlights gives)"] = [r.text() for r in
                                        rows[-len(doubled) - len(LONG_CODES):-len(LONG_CODES)]]
    code_places = {r.code: (r.place if r.place is not None else census.code_place(r.text()))
                   for r in rows}
    return order_code_table([r.text() for r in rows]), code_places, form_of, notes


def order_code_table(rows):
    rows = sorted(rows, key=census.as_bytes)
    # Three rows stand one place early, before the row that should precede them.
    for early, late in (("AJN", "AJA"), ("HDY", "HDS"), ("ICT", "ICN")):
        codes = [census.leading_code(r) for r in rows]
        if early in codes and late in codes:
            i, j = codes.index(late), codes.index(early)
            rows.insert(i, rows.pop(j))
    return rows
