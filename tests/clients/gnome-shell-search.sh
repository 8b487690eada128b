#!/usr/bin/env bash
# gnome-shell-search.sh PREFIX: GNOME Shell, headless on a virtual monitor, with the
# program installed in PREFIX as its search provider: typing "fra" into the overview's
# search shows the FRA row first, with its description, and choosing it opens the
# lookup window on the shell's own Wayland display.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/unsafe-shell.sh"
# The program that the session bus starts for the search is a client of the shell's
# own display.
in_shell_session "$prefix" "$here/gnome-shell-session.sh" "GNOME Shell's search"
echo "GNOME Shell: the overview's search shows the FRA row first, and choosing it opens the lookup window"
