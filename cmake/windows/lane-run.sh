#!/bin/sh
# Runs a cross-built program under Wine as wine-run.sh does, on the display and in the
# lane's copy of the given prefix, of the lane that CTest gave the test (lane.sh).
#   lane-run.sh <wine prefix> <Qt's bin directory> <program> [arguments]
set -eu
here=$(dirname "$0")
. "$here/lane.sh"
prefix=$(lane_prefix "$1")
shift
exec "$here/wine-run.sh" "$prefix" "$@"
