"""Rows still to be written: the form each airport's row takes, and the airport-name
form that brings a table to its stated bytes and longest row."""

from . import census
from .sources import spread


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


def generated_noname_rows(stated, table, variants, hand_rows):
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
