#!/usr/bin/env bash
# check-reproducible.sh BUILD_DIR DEB_DIR: makes the Debian package of BUILD_DIR again,
# later than make-deb.sh made the one in DEB_DIR, and checks that the two are the same
# bytes: no time of the packing gets into the ar archive, the tar members or anything else.
set -euo pipefail
build=$1
first=$(find "$2" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$first" ] || { echo "FAIL: no skyvarna_*.deb in $2" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Packed in a later clock second than the first package was, so that a time of the
# packing would show.
while [ "$(date +%s)" -le "$(stat -c %Y "$first")" ]; do sleep 0.1; done
"$(dirname "$0")/make-deb.sh" "$build" "$out" >/dev/null
second=$(find "$out" -maxdepth 1 -name 'skyvarna_*.deb')
cmp "$first" "$second" ||
    { echo "FAIL: two packings of one build give different $(basename "$first")" >&2; exit 1; }
echo "reproducible: two packings give the same $(basename "$first")"
