#!/usr/bin/env bash
# check-lintian.sh BUILD_DIR: makes the Debian package of BUILD_DIR in a temporary folder
# and runs Debian's package checker on it. An error or a warning fails the check (the
# package's own overrides name the few that do not apply, with their reasons); what
# lintian only notes or finds pedantic is printed.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/make-deb.sh"

deb=$(make_deb "$build" "$out")
lintian --display-info --pedantic --fail-on error,warning "$deb" ||
    { echo "FAIL: lintian finds errors or warnings in $(basename "$deb")" >&2; exit 1; }
echo "lintian: no errors, no warnings in $(basename "$deb")"
