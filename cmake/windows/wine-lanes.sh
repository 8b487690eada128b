#!/bin/sh
# Runs a command (CTest) with lanes for the tests under Wine, so that they run side by
# side: each lane an X display of Xvfb and copies of the Wine prefixes (lane.sh), the
# given one made and started before the command, the others as a test first asks for
# them. Writes the lanes as CTest's resource file, <lanes folder>/lanes.json, which the
# command takes by CTest's option for it. Everything of the lanes ends with the run, whether
# it ends, fails or is stopped (TERM, INT).
#   wine-lanes.sh <lanes folder> <count> <wine prefix> <command> [arguments]
set -eu
lanes=$1
count=$2
prefix=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

stop_lanes() {
    for server in "$lanes"/*/prefixes/*/; do
        [ -d "$server" ] && WINEPREFIX=$server wineserver -k 2>/dev/null || true
    done
    for pid in "$lanes"/*/xvfb.pid; do
        [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null || true
    done
    rm -rf "$lanes"
}
stop_lanes
trap stop_lanes EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -p "$lanes"

# One cookie for every display, in a file of the run's own.
XAUTHORITY=$lanes/Xauthority
export XAUTHORITY
: >"$XAUTHORITY"
cookie=$(mcookie)
xauth -f "$XAUTHORITY" add :0 . "$cookie"

unset WAYLAND_DISPLAY
ids=""
for id in $(seq "$count"); do
    mkdir "$lanes/$id"
    # Xvfb picks a free display and writes its number once it takes clients.
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 2400x1800x24 \
        3>"$lanes/$id/number" </dev/null >"$lanes/$id/xvfb.log" 2>&1 &
    echo $! >"$lanes/$id/xvfb.pid"
    ids="$ids${ids:+,}{\"id\": \"$id\", \"slots\": 1}"
done
for id in $(seq "$count"); do
    for _ in $(seq 100); do
        [ -s "$lanes/$id/number" ] && break
        sleep 0.1
    done
    [ -s "$lanes/$id/number" ] || { cat "$lanes/$id/xvfb.log" >&2; echo "wine-lanes.sh: Xvfb did not start" >&2; exit 1; }
    display=:$(tr -d '\n' <"$lanes/$id/number")
    xauth -f "$XAUTHORITY" add "$display" . "$cookie"
    echo "$display" >"$lanes/$id/display"
done
printf '{"version": {"major": 1, "minor": 0}, "local": [{"wine": [%s]}]}\n' "$ids" \
    >"$lanes/lanes.json"

# The given prefix's copy on every lane, made side by side.
SKYVARNA_WINE_LANES=$lanes
export SKYVARNA_WINE_LANES
copies=""
for id in $(seq "$count"); do
    CTEST_RESOURCE_GROUP_0_WINE=id:$id,slots:1 sh -c '. "$1/lane.sh"; lane_prefix "$2" >/dev/null' \
        sh "$here" "$prefix" &
    copies="$copies $!"
done
for copy in $copies; do
    wait "$copy"
done

status=0
"$@" </dev/null || status=$?
exit "$status"
