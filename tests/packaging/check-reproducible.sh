#!/usr/bin/env bash
# check-reproducible.sh BUILD_DIR: makes the Debian package of BUILD_DIR twice, a clock
# second apart, and checks that the two are the same bytes: no time of the packing gets
# into the ar archive, the tar members or anything else.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/make-deb.sh"

first=$(make_deb "$build" "$out/first")
sleep 1
second=$(make_deb "$build" "$out/second")
cmp "$first" "$second" ||
    { echo "FAIL: two packings of one build give different $(basename "$first")" >&2; exit 1; }
echo "reproducible: two packings give the same $(basename "$first")"
