#!/usr/bin/env bash
# The rows of the lookups outside the window:
# - `skyvarna --find FRA` as a whole process against `grep -m1 '^FRA'` over the code
#   table's file, both timed by hyperfine in the same run;
# - the search provider's reply, D-Bus round trip included, on a session bus of its
#   own that starts the program as the desktop's does, against GNOME Shell's budget of
#   5 ms, and (information) against the bare round trip to the same program.
# Prints the rows in the columns of bench/FloorComparison.cpp, header first.
# Usage: lookup.sh BUILD-FOLDER SOURCE-FOLDER
set -euo pipefail

build=${1:?the build folder}
tree=${2:?the source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

table="$tree/data/code_table.txt"
hyperfine -N --style none --warmup 20 --runs 300 --export-csv "$work/find.csv" \
    -n find "$build/app/skyvarna --find FRA" -n grep "grep -m1 ^FRA $table" \
    >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
# Columns: command,mean,stddev,median,...; seconds.
find=$(awk -F, '$1 == "find" { print $4 }' "$work/find.csv")
grep=$(awk -F, '$1 == "grep" { print $4 }' "$work/find.csv")

read -r median p99 ping < <(QT_QPA_PLATFORM=offscreen dbus-run-session \
    --config-file="$build/tests/lookup/session-bus/session.conf" -- \
    "$build/bench/provider_round_trip" 2>"$work/provider.log") ||
    { cat "$work/provider.log" >&2; exit 1; }

awk -v find="$find" -v grep="$grep" -v median="$median" -v p99="$p99" -v ping="$ping" \
    -f "$(dirname "$0")/table-row.awk" -f /dev/stdin <<'AWK'
BEGIN {
    budget = "GNOME Shell's budget"
    header()
    row("skyvarna --find FRA, time", "grep -m1 ^FRA over the code table", find * 1000, grep * 1000, "ms", 1.50)
    row("provider reply \"fra\" with metas", budget, median, 5000, "us", 1.00)
    row("provider reply, 99th percentile", budget, p99, 5000, "us", 1.00)
    row("provider reply \"fra\" with metas", "Peer.Ping of the same program", median, ping, "us", 0)
}
AWK
