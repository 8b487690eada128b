#!/usr/bin/env bash
# krunner-search.sh PREFIX: KRunner, headless, with the program installed in PREFIX as
# its D-Bus plugin: queries for "heathrow" and "Zürich" reach the program, started by the
# bus with no display in its environment, which answers with the LHR and ZRH rows.
# KRunner offers no interface that returns what it shows, so the calls and replies are
# read off the bus.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -40 "$work/monitor.log" >&2 || true
    exit 1
}

source "$here/fresh-user.sh"
fresh_user "$prefix" "$work"
# KRunner runs on Qt's offscreen platform (krunner-session.sh); the bus, and so the
# program it starts, has neither a display nor a platform.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export QT_QUICK_BACKEND=software KDE_DEBUG=1

dbus-run-session -- "$here/krunner-session.sh" "$work" || true
grep -q 'member=Actions' "$work/monitor.log" || fail "KRunner did not ask the program for its actions"
grep -A1 'member=Match' "$work/monitor.log" | grep -q 'string "heathrow"' || fail "KRunner did not pass the query on"
grep -A1 'member=Match' "$work/monitor.log" | grep -q 'string "Zürich"' || fail "KRunner did not pass the second query on"
# Each row as the first match of its reply: its identifier, then its text.
for row in 'code:900 LHR' 'name:1917 Zurich'; do
    id=${row% *} text=${row#* }
    first=$(grep -A1 "string \"$id\"" "$work/monitor.log" | head -2 | tail -1)
    grep -q "string \"$text\"" <<<"$first" || fail "the $id row's text is '$first'"
done
echo "KRunner: the queries \"heathrow\" and \"Zürich\" reach the program, which answers with the LHR and ZRH rows"
