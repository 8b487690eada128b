# Sourced by what runs under Wine: the lane of `make test-windows` (wine-lanes.sh) that
# CTest gave the test. A lane is an X display and copies of the Wine prefixes, each copy
# served by a Wine server of its own, so that tests on different lanes run side by side
# and never share a window, the keyboard focus or a registry. CTest names the lane in
# CTEST_RESOURCE_GROUP_0_WINE ("id:2,slots:1") to each test that asks for one
# (RESOURCE_GROUPS wine:1); the listing of the tests, which asks for none, runs on the
# first. Outside the lanes (no SKYVARNA_WINE_LANES: a test run by hand) the display and
# the prefixes are those given.

lane=""
if [ -n "${SKYVARNA_WINE_LANES:-}" ]; then
    lane_id=${CTEST_RESOURCE_GROUP_0_WINE:-id:1,slots:1}
    lane_id=${lane_id#id:}
    lane=$SKYVARNA_WINE_LANES/${lane_id%%,*}
    DISPLAY=$(cat "$lane/display")
    export DISPLAY
fi

# lane_prefix <prefix>: the lane's copy of the prefix, made on first use (once, whoever
# comes first), its server started and Wine's own services with it, away from the
# test's output (started by a test, they would hold its output open until they shut
# down); the prefix itself outside the lanes. The server stays 30 seconds after its last
# program; wine-lanes.sh ends it with the run.
lane_prefix() {
    if [ -z "$lane" ]; then
        printf '%s\n' "$1"
        return 0
    fi
    copy=$lane/prefixes/$(printf '%s' "$1" | tr / _)
    mkdir -p "$lane/prefixes"
    flock "$copy.lock" sh -c '
        [ -f "$2/system.reg" ] && exit 0
        rm -rf "$2"
        cp -a "$1" "$2"
        export WINEPREFIX="$2" WINEDEBUG=-all
        wineserver -p30 </dev/null >/dev/null 2>&1
        wine cmd /c exit </dev/null >/dev/null 2>&1' sh "$1" "$copy"
    printf '%s\n' "$copy"
}
