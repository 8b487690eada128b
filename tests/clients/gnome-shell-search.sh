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
<<<<<<< HEAD
# own display: the shell's first Wayland socket in the fresh runtime folder.
export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
# The application id, as the installed provider's file is named after it.
provider=$(find "$prefix/share/gnome-shell/search-providers" -name '*.search-provider.ini' | head -n 1)
[ -n "$provider" ] || fail "no search provider installed in $prefix"
dbus-run-session -- "$here/gnome-shell-session.sh" "$work" "$(basename "$provider" .search-provider.ini)" ||
    fail "GNOME Shell's search"
=======
# own display.
in_shell_session "$prefix" "$here/gnome-shell-session.sh" "GNOME Shell's search"
>>>>>>> main
echo "GNOME Shell: the overview's search shows the FRA row first, and choosing it opens the lookup window"
