#!/bin/sh
# Runs a cross-built test program under Wine in a prefix of the tests' own, made on first
# use (once, whoever comes first): the registry tests rewrite the web-link associations,
# which no other test's prefix may carry on to the next run.
#   in-own-wine-prefix.sh <wine prefix> <Qt's bin directory> <program> [arguments]
set -eu
prefix=$1
here=$(dirname "$0")
mkdir -p "$(dirname "$prefix")"
# Mono and Gecko are left out: nothing here needs them, and Wine would ask for them.
flock "$prefix.lock" sh -c '
    [ -f "$1/system.reg" ] && exit 0
    export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    wine wineboot --init </dev/null >/dev/null 2>&1
    wineserver -w' sh "$prefix"
exec "$here/../../cmake/windows/lane-run.sh" "$@"
