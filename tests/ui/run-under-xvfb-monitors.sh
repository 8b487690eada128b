#!/bin/sh
# Runs a Qt program as an X11 client of an Xvfb of its own whose one screen, 3200 x 1200
# pixels, is split into two monitors side by side, LEFT and RIGHT, with the scales that
# FACTORS gives them as KDE Plasma writes them for mixed monitors.
# Usage: run-under-xvfb-monitors.sh FACTORS PROGRAM [ARGUMENT...]
# (FACTORS as "LEFT=1,RIGHT=2": commas, which become the semicolons that Qt reads). The
# server ends with the program, whose exit status is the script's.
set -u
factors=$(echo "$1" | tr , ';')
shift
displayfd=$(mktemp)
Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 3200x1200x24 >"$displayfd" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfd"' EXIT
# The display's number is written once the server takes clients; give up if it ends.
while [ ! -s "$displayfd" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$displayfd")
export DISPLAY
xrandr --setmonitor LEFT 1600/423x1200/317+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1600/423x1200/317+1600+0 none >/dev/null
QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="$factors" "$@"
