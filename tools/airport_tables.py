"""The code table and the name table: the code table first, then the name table, which
takes most of its places and forms from it."""

from . import census
from .airport_choice import REQUIRED, SENSITIVE
from .code_table import build_code_table
from .name_table import build_name_table


def build(airports, stated):
    """The code rows, the name rows, and the rows that are not straight from a source, by
    table and reason (for data/README.md)."""
    code_rows, code_places, code_form_of, code_notes = build_code_table(airports, stated)
    extra = []
    while True:
        name_rows, name_notes = build_name_table(airports, stated, code_places, code_form_of,
                                                 extra)
        drop = place_to_drop(name_rows, code_places, extra, stated)
        if drop is None:
            break
        extra.append(drop)
    return code_rows, name_rows, {"code table": code_notes, "name table": name_notes}


def place_to_drop(name_rows, code_places, dropped, stated):
    """While more neighbouring rows descend in byte order than the figure says, a code whose
    place begins like its neighbour's ("Hamilton, ..." before "Hamilton Island") is left out
    of the name table, one a round; None once the rows descend where they must, or when no
    such code is left."""
    b = [census.as_bytes(r) for r in name_rows]
    descents = [i for i in range(len(b) - 1) if b[i] > b[i + 1]]
    if len(descents) <= stated["name: neighbours descending in byte order"]:
        return None
    droppable = [census.name_code(name_rows[j]) for i in descents for j in (i + 1, i)
                 if census.place_name(name_rows[i]) != census.place_name(name_rows[i + 1])
                 and census.name_code(name_rows[j]) in code_places
                 and census.place_name(name_rows[j]) not in
                 {census.place_name(r) for k, r in enumerate(name_rows) if k != j}]
    droppable = [c for c in droppable if c and c not in dropped and c not in REQUIRED
                 and not SENSITIVE.fullmatch(c)]
    return droppable[0] if droppable else None
