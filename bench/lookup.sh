#!/usr/bin/env bash
# The rows of the lookups outside the window:
# - `skyvarna --find FRA` as a whole process against `grep -m1 '^FRA'` over the code
#   table's file, both timed by hyperfine in the same run;
# - 10,000 texts through `skyvarna --find -` against that one `--find FRA`, in the same
#   run: the codes, the place names and the airline names of the tables in turn, as a
#   script would have them to decode (those of ASCII only: the first text beyond ASCII
#   loads ICU's transliterator, some 30 ms once, which is no search);
# - (information) the front's hand-over to the window program;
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

program="$build/app/skyvarna"
table="$tree/data/code_table.txt"
texts="$work/texts"
: >"$texts"
(
    export LC_ALL=C
    cut -c1-3 "$tree/data/code_table.txt"
    cut -d, -f1 "$tree/data/name_table.txt"
    sed 's/  .*//' "$tree/data/airline_table.txt"
) | LC_ALL=C grep -v '[^ -~]' >"$work/each"
while (($(wc -l <"$texts") < 10000)); do cat "$work/each" >>"$texts"; done
head -n 10000 "$texts" >"$work/batch"
hyperfine -N --style none --warmup 20 --runs 300 --export-csv "$work/find.csv" \
    -n find "$program --find FRA" -n grep "grep -m1 ^FRA $table" \
    >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
# Through the shell, for the input: hyperfine takes the shell's own start off both.
hyperfine --style none --warmup 3 --runs 50 --export-csv "$work/batch.csv" \
    -n batch "$program --find - <$work/batch" -n find "$program --find FRA" \
    >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
# The front's hand-over to the window program, which each start of the window pays:
# without a display the window program ends at once, started through the front or
# directly.
window="$build/libexec/skyvarna/skyvarna-window"
env -u DISPLAY -u WAYLAND_DISPLAY hyperfine -N --style none --warmup 20 --runs 300 -i \
    --export-csv "$work/front.csv" -n front "$program" -n direct "$window" \
    >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
# Columns: command,mean,stddev,median,...; seconds.
front=$(awk -F, '$1 == "front" { print $4 }' "$work/front.csv")
direct=$(awk -F, '$1 == "direct" { print $4 }' "$work/front.csv")
find=$(awk -F, '$1 == "find" { print $4 }' "$work/find.csv")
grep=$(awk -F, '$1 == "grep" { print $4 }' "$work/find.csv")
batch=$(awk -F, '$1 == "batch" { print $4 }' "$work/batch.csv")
once=$(awk -F, '$1 == "find" { print $4 }' "$work/batch.csv")

read -r median p99 ping < <(QT_QPA_PLATFORM=offscreen dbus-run-session \
    --config-file="$build/tests/lookup/session-bus/session.conf" -- \
    "$build/bench/provider_round_trip" 2>"$work/provider.log") ||
    { cat "$work/provider.log" >&2; exit 1; }

awk -v find="$find" -v grep="$grep" -v batch="$batch" -v once="$once" -v front="$front" -v direct="$direct" -v median="$median" -v p99="$p99" -v ping="$ping" \
    -f "$(dirname "$0")/table-row.awk" -f /dev/stdin <<'AWK'
BEGIN {
    budget = "GNOME Shell's budget"
    header()
    row("skyvarna --find FRA, time", "grep -m1 ^FRA over the code table", find * 1000, grep * 1000, "ms", 1.50)
    row("10,000 texts through --find -, time", "one skyvarna --find FRA", batch * 1000, once * 1000, "ms", 5.00)
    row("window program through the front, no display", "the window program itself", front * 1000, direct * 1000, "ms", 0)
    row("provider reply \"fra\" with metas", budget, median, 5000, "us", 1.00)
    row("provider reply, 99th percentile", budget, p99, 5000, "us", 1.00)
    row("provider reply \"fra\" with metas", "Peer.Ping of the same program", median, ping, "us", 0)
}
AWK
