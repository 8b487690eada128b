#!/usr/bin/env bash
# The start-up rows of the benchmark table: the lookup window with the real tables
# against its twin, a window of the same Qt controls set up as a plain Qt program
# (bench/BareControlsStart.cpp), both ended right at their first frame.
# - instructions: one run of each under callgrind, the stable figure;
# - time: whole processes with hyperfine, in rounds that alternate the order of the
#   commands, so that a change of the machine's load falls on all of them;
# - peak RSS: GNU time, once a round.
# An information row gives the processor time (user and system, from hyperfine): on a
# busy machine it moves less than the elapsed time, in which a twin's first frame also
# waits for Qt's painting threads to be scheduled.
# Information rows without a goal: both twins quitting after the frame as a program
# does (the twin then also pays for Qt's teardown), and an empty window of the same
# size ended at its frame.
# Prints the rows in the columns of bench/FloorComparison.cpp, header first.
# Usage: startup.sh FOLDER-OF-THE-TWINS [ROUNDS]
set -euo pipefail

dir=${1:?the folder that holds lookup_window_start, bare_controls_start and empty_window_start}
rounds=${2:-8}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
lookup="$dir/lookup_window_start"
bare="$dir/bare_controls_start"
read -r width height < <("$lookup" 2>/dev/null)
empty="$dir/empty_window_start $width $height"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(lookup bare lookup-quit bare-quit empty)
commands=("$lookup exit" "$bare exit" "$lookup" "$bare" "$empty exit")

# Instructions up to the frame; valgrind's own start is outside the count.
instructions() {
    # shellcheck disable=SC2086 # the command carries its arguments
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" $1 >/dev/null 2>"$work/callgrind.log" ||
        { cat "$work/callgrind.log" >&2; exit 1; }
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log"
}
lookupInstructions=$(instructions "${commands[0]}")
bareInstructions=$(instructions "${commands[1]}")

for ((round = 0; round < rounds; ++round)); do
    order=(0 1 2 3 4)
    ((round % 2 == 0)) || order=(4 3 2 1 0)
    arguments=()
    for k in "${order[@]}"; do arguments+=(-n "${names[k]}" "${commands[k]}"); done
    hyperfine -N --style none --warmup 1 --runs 5 --export-csv "$work/round.csv" "${arguments[@]}" \
        >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
    # Columns: command,mean,stddev,median,user,system,...; seconds.
    awk -F, -v dir="$work" 'NR > 1 { print $4 >> (dir "/" $1 ".time"); print $5 + $6 >> (dir "/" $1 ".cpu") }' \
        "$work/round.csv"
    for k in 0 1; do
        # shellcheck disable=SC2086 # the command carries its arguments
        /usr/bin/time -f %M -o "$work/rss" ${commands[k]} >/dev/null 2>&1
        cat "$work/rss" >>"$work/${names[k]}.rss"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

awk -v li="$lookupInstructions" -v bi="$bareInstructions" \
    -v lt="$(median "$work/lookup.time")" -v bt="$(median "$work/bare.time")" \
    -v lq="$(median "$work/lookup-quit.time")" -v bq="$(median "$work/bare-quit.time")" \
    -v et="$(median "$work/empty.time")" \
    -v lr="$(median "$work/lookup.rss")" -v br="$(median "$work/bare.rss")" \
    -v lc="$(median "$work/lookup.cpu")" -v bc="$(median "$work/bare.cpu")" \
    -v size="${width}x$height" -v rounds="$rounds" -f "$(dirname "$0")/table-row.awk" -f /dev/stdin <<'AWK'
BEGIN {
    twin = "same controls, plain Qt set-up"
    header()
    row("start-up to frame, instructions", twin, li / 1e6, bi / 1e6, "M", 0.80)
    row("start-up to frame, time", twin " (" rounds " rounds)", lt * 1000, bt * 1000, "ms", 0.90)
    row("start-up to frame, peak RSS", twin, lr / 1024, br / 1024, "MB", 1.00)
    row("start-up to frame, processor time", twin, lc * 1000, bc * 1000, "ms", 0)
    row("start-up, then quit, time", twin, lq * 1000, bq * 1000, "ms", 0)
    row("start-up to frame, time", "an empty window " size, lt * 1000, et * 1000, "ms", 0)
}
AWK
