#!/usr/bin/env bash
# gnome-shell-search.sh PREFIX: GNOME Shell, headless on a virtual monitor, with the
# program installed in PREFIX as its search provider: typing "fra" into the overview's
# search shows the FRA row first, with its description, and choosing it opens the
# lookup window on the shell's own Wayland display.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/shell.log" ] && tail -40 "$work/shell.log" >&2
    exit 1
}

source "$here/fresh-user.sh"
fresh_user "$prefix" "$work"

source "$here/unsafe-shell.sh"
unsafe_mode_extension
system_bus "$work"

# The program that the session bus starts for the search is a client of the shell's
# own display: the shell's first Wayland socket in the fresh runtime folder.
export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
dbus-run-session -- "$here/gnome-shell-session.sh" "$work" || fail "GNOME Shell's search"
echo "GNOME Shell: the overview's search shows the FRA row first, and choosing it opens the lookup window"
