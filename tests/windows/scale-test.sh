#!/bin/sh
# The scale tests under Wine, at the display settings a Windows user picks from: the
# probe runs once per DPI setting (LogPixels 96 to 192, 100 to 200 %), each run in a copy
# of the prefix with that setting, and writes what it measures; then the scale tests
# compare those findings with the ones at 96, in a copy of their own.
#   scale-test.sh <wine-run.sh> <Qt's bin folder> <Wine prefix> <scale_probe.exe> <scale_tests.exe>
set -eu
wine_run=$1
qt_bin=$2
base_prefix=$3
probe=$4
tests=$5
. "$(dirname "$0")/session.sh"
private_scratch
findings=$scratch/findings
mkdir "$findings"

for dpi in 96 120 144 168 192; do
    factor=$(awk -v d="$dpi" 'BEGIN { printf "%g", d / 96 }')
    use_prefix_copy "$base_prefix" "$dpi"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    "$wine_run" "$WINEPREFIX" "$qt_bin" "$probe" </dev/null >"$findings/$factor.txt" ||
        fail "the probe failed at $dpi dpi"
done
use_prefix_copy "$base_prefix" tests
SKYVARNA_SCALE_FINDINGS="Z:$findings" "$wine_run" "$WINEPREFIX" "$qt_bin" "$tests" </dev/null
