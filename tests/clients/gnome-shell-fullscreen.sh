#!/usr/bin/env bash
# gnome-shell-fullscreen.sh PREFIX: the lookup window of the program installed in PREFIX,
# a native Wayland client of GNOME Shell (mutter) headless on a virtual monitor, made
# full-screen by the shell and back: both times the window shows what it showed before,
# the list and the banners included, with no part of it left undrawn. Where it does not,
# the pictures compared are copied into the folder SKYVARNA_SHOTS names, if any.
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

export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
dbus-run-session -- "$here/gnome-shell-fullscreen-session.sh" "$work" || fail "the full-screen window"
echo "GNOME Shell: the lookup window made full-screen and back shows all it showed before"
