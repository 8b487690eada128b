#!/usr/bin/env bash
# check-hardening.sh DEB_DIR: the packaged program carries the five hardening features of
# Debian's builds, as Debian's hardening-check finds them in the binary itself: position
# independence, the stack protector, fortified functions, read-only relocations and
# immediate binding.
set -euo pipefail
deb=$(find "$1" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || { echo "FAIL: no skyvarna_*.deb in $1" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
report=$(hardening-check "$root/usr/bin/skyvarna" || true)
echo "$report"
for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
               'Read-only relocations' 'Immediate binding'; do
    grep -q "^ $feature: yes" <<<"$report" || { echo "FAIL: $feature is not yes" >&2; exit 1; }
done
