#!/usr/bin/env bash
# krunner-session.sh WORK: run by krunner-search.sh on the test's session bus. Watches
# the bus, starts KRunner, asks it for "heathrow" and "Zürich" and waits for the
# program's answers; every
# process on the bus ends with it, the helpers that KRunner had the bus start among them.
set -euo pipefail
work=$1
dbus-monitor --session >"$work/monitor.log" 2>&1 &
monitor=$!
QT_QPA_PLATFORM=offscreen krunner -d >"$work/krunner.log" 2>&1 &
krunner=$!

source "$(dirname "$0")/bus-processes.sh"
finish() {
    end_bus_processes
    kill $krunner $monitor 2>/dev/null || true
}
trap finish EXIT

for _ in $(seq 600); do
    gdbus call --session --dest org.kde.krunner --object-path /App \
        --method org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    sleep 0.1
done
for query in heathrow:code:900 Zürich:name:1917; do
    gdbus call --session --dest org.kde.krunner --object-path /App \
        --method org.kde.krunner.App.query "${query%%:*}" >/dev/null
    for _ in $(seq 600); do
        grep -q "string \"${query#*:}\"" "$work/monitor.log" && break
        sleep 0.1
    done
done
