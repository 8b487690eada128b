"""Developer tools of Skyvarna: the generators of the reference tables and their checks.

Run them as modules from the repository's root, e.g. `python3 -m tools.make_tables`;
nothing here is part of the program.
"""
