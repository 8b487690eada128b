#!/usr/bin/env bash
# check-reproducible.sh SOURCE_DIR DEB_DIR: builds the Debian package again from a copy of
# SOURCE_DIR in another folder, whose files have another time (copy-sources.sh), in a
# build folder placed elsewhere, and checks that it is the same bytes as the package in
# DEB_DIR, built from SOURCE_DIR by make-deb.sh: no folder of the build and no time of
# the checkout or the packing gets into the program (debug information, build-id, the
# embedded pictures), the ar archive or the tar members.
set -euo pipefail
source=$1
first=$(find "$2" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$first" ] || { echo "FAIL: no skyvarna_*.deb in $2" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The first package's time, read from its build, so that a commit made since (whose
# time the copy cannot know) does not count.
epoch=$(sed -n 's/^set(CPACK_SKYVARNA_EPOCH "\(.*\)")$/\1/p' "$2/CPackConfig.cmake")
SOURCE_DATE_EPOCH=$epoch "$(dirname "$0")/copy-sources.sh" "$source" "$out/clone" >/dev/null
SOURCE_DATE_EPOCH=$epoch "$(dirname "$0")/make-deb.sh" "$out/clone" "$out/elsewhere/build" >/dev/null
second=$(find "$out/elsewhere/build" -maxdepth 1 -name 'skyvarna_*.deb')
if ! cmp "$first" "$second"; then
    mkdir "$out/one" "$out/two"
    dpkg-deb --extract "$first" "$out/one"
    dpkg-deb --extract "$second" "$out/two"
    diff -r "$out/one" "$out/two" >&2 || true
    echo "FAIL: two builds in two folders give different $(basename "$first")" >&2
    exit 1
fi
echo "reproducible: a build of a copy elsewhere gives the same $(basename "$first")"
