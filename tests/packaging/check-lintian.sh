#!/usr/bin/env bash
# check-lintian.sh DEB_DIR: runs Debian's package checker on the package in DEB_DIR (made
# by make-deb.sh). An error or a warning fails the check (the package's own overrides name
# the few that do not apply, with their reasons); what lintian only notes or finds
# pedantic is printed.
set -euo pipefail
deb=$(find "$1" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || { echo "FAIL: no skyvarna_*.deb in $1" >&2; exit 1; }
lintian --display-info --pedantic --fail-on error,warning "$deb" ||
    { echo "FAIL: lintian finds errors or warnings in $(basename "$deb")" >&2; exit 1; }
echo "lintian: no errors, no warnings in $(basename "$deb")"
