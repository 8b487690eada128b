"""The order of the name table: by place name, the rows of one place name in no particular
order, seven rows out of place."""

from . import census
from .sources import spread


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
