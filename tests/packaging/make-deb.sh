#!/usr/bin/env bash
# make-deb.sh SOURCE_DIR BUILD_DIR: builds the Debian package of SOURCE_DIR in BUILD_DIR as
# `make package` does (packaging/build-deb.sh), for the checks that read it; the build's
# output is shown only when it fails.
set -euo pipefail
source=$1
build=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
rm -f "$build"/skyvarna_*.deb
"$source/packaging/build-deb.sh" "$source" "$build" >"$log" 2>&1 ||
    { cat "$log"; echo "FAIL: the package's build failed" >&2; exit 1; }
deb=$(find "$build" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || { cat "$log"; echo "FAIL: cpack made no skyvarna_*.deb" >&2; exit 1; }
echo "made $(basename "$deb")"
