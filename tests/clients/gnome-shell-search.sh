#!/usr/bin/env bash
# gnome-shell-search.sh PREFIX: GNOME Shell, headless on a virtual monitor, with the
# program installed in PREFIX as its search provider: typing "fra" into the overview's
# search shows the FRA row first, with its description, and choosing it opens the
# lookup window on the shell's own Wayland display. Shell's Eval answers only in unsafe
# mode, which a small extension of the test's own switches on.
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

extension=unsafe-mode@skyvarna.example
mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions/$extension"
cat >"$XDG_DATA_HOME/gnome-shell/extensions/$extension/metadata.json" <<JSON
{"uuid": "$extension", "name": "Unsafe mode", "description": "Lets the tests read the shell back.", "shell-version": ["43"]}
JSON
cat >"$XDG_DATA_HOME/gnome-shell/extensions/$extension/extension.js" <<'JS'
function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
JS

dbus-daemon --config-file="$here/system-bus.conf" --fork --print-address=3 --print-pid=4 \
    3>"$work/system.address" 4>"$work/system.pid"
pids+=("$(cat "$work/system.pid")")
export DBUS_SYSTEM_BUS_ADDRESS=$(cat "$work/system.address")

# The program that the session bus starts for the search is a client of the shell's
# own display: the shell's first Wayland socket in the fresh runtime folder.
export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
# The application id, as the installed provider's file is named after it.
provider=$(find "$prefix/share/gnome-shell/search-providers" -name '*.search-provider.ini' | head -n 1)
[ -n "$provider" ] || fail "no search provider installed in $prefix"
dbus-run-session -- "$here/gnome-shell-session.sh" "$work" "$(basename "$provider" .search-provider.ini)" ||
    fail "GNOME Shell's search"
echo "GNOME Shell: the overview's search shows the FRA row first, and choosing it opens the lookup window"
