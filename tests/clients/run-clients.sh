#!/usr/bin/env bash
# run-clients.sh BUILD_DIR: installs the build into a fresh prefix and lets the desktop's
# own search clients search it, each headless on buses of its own: GNOME Shell, then
# KRunner. Fails when either does not show the program's rows. Then GNOME Shell makes the
# lookup window full-screen and back, and the window must show all it showed before.
set -euo pipefail
build=$1
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/gnome-shell-search.sh" "$prefix"
"$here/krunner-search.sh" "$prefix"
"$here/gnome-shell-fullscreen.sh" "$prefix"
