#!/usr/bin/env bash
# gnome-shell-search.sh PREFIX: GNOME Shell, headless on a virtual monitor, with the
# program installed in PREFIX as its search provider: typing "heathrow" into the
# overview's search shows the LHR rows, "Zürich" the ZRH rows, each with its description.
# The bus starts the program with no display in its environment, as a desktop's bus
# may: it answers all the same, and a result chosen there is logged and ignored.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/unsafe-shell.sh"
in_shell_session "$prefix" "$here/gnome-shell-session.sh" "GNOME Shell's search"
echo "GNOME Shell: the overview's search shows the LHR rows for \"heathrow\" and the ZRH rows for \"Zürich\""
