#!/usr/bin/env bash
# krunner-search.sh PREFIX: KRunner, headless, with the program installed in PREFIX as
# its D-Bus plugin: a query for "fra" reaches the program, which answers with the FRA
# row first. KRunner offers no interface that returns what it shows, so the calls and
# replies are read off the bus.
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
# Set before the bus starts, so that the helpers KRunner has the bus start get them too.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software KDE_DEBUG=1

dbus-run-session -- "$here/krunner-session.sh" "$work" || true
grep -q 'member=Actions' "$work/monitor.log" || fail "KRunner did not ask the program for its actions"
grep -A1 'member=Match' "$work/monitor.log" | grep -q 'string "fra"' || fail "KRunner did not pass the query on"
grep -q 'string "code:511"' "$work/monitor.log" || fail "the program did not answer with the FRA row"
# The FRA row is the first match of the reply.
first=$(grep -A3 'string "code:511"' "$work/monitor.log" | head -2 | tail -1)
grep -q 'string "FRA"' <<<"$first" || fail "the FRA row's text is '$first'"
echo "KRunner: the query \"fra\" reaches the program, which answers with the FRA row first"
