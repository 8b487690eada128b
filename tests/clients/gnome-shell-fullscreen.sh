#!/usr/bin/env bash
# gnome-shell-fullscreen.sh PREFIX: the lookup window of the program installed in PREFIX,
# a native Wayland client of GNOME Shell (mutter) headless on a virtual monitor, made
# full-screen by the shell and back: both times the window shows what it showed before,
# the list and the banners included, with no part of it left undrawn. Where it does not,
# the pictures compared are copied into the folder SKYVARNA_SHOTS names, if any.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/unsafe-shell.sh"
in_shell_session "$prefix" "$here/gnome-shell-fullscreen-session.sh" "the full-screen window"
echo "GNOME Shell: the lookup window made full-screen and back shows all it showed before"
