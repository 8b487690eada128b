#!/usr/bin/env bash
# make-deb.sh BUILD_DIR OUT_DIR: makes the Debian package of BUILD_DIR afresh in OUT_DIR,
# from the build folder's own CPack configuration, for the checks that read it.
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
[ -n "$(find "$out" -maxdepth 1 -name 'skyvarna_*.deb')" ] ||
    { echo "FAIL: cpack made no skyvarna_*.deb" >&2; exit 1; }
echo "made $(basename "$(find "$out" -maxdepth 1 -name 'skyvarna_*.deb')")"
