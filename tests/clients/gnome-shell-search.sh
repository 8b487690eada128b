#!/usr/bin/env bash
# gnome-shell-search.sh PREFIX: GNOME Shell, headless on a virtual monitor, with the
# program installed in PREFIX as its search provider: typing "heathrow" into the
# overview's search shows the LHR rows, "Zürich" the ZRH rows, each with its description.
# The bus starts the program with no display in its environment, as a desktop's bus
# may: it answers all the same, and a result chosen there is logged and ignored. Shell's
# Eval answers only in unsafe mode, which a small extension of the test's own switches
# on.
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

# Neither a display nor a platform for the program that the session bus starts; the
# bus's log (its standard error) holds what the program says.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
dbus-run-session -- "$here/gnome-shell-session.sh" "$work" 2>"$work/bus.log" ||
    { cat "$work/bus.log" >&2; fail "GNOME Shell's search"; }
grep -q "no graphical display found.*: the chosen result has no window to show in" "$work/bus.log" ||
    { cat "$work/bus.log" >&2; fail "the program did not log the chosen result it could not show"; }
echo "GNOME Shell: the overview's search shows the LHR rows for \"heathrow\" and the ZRH rows for \"Zürich\""
