#!/usr/bin/env bash
# Times the start-up twins as whole processes: the lookup window with the real tables
# against an empty window of the same size, both up to their first frame. Rounds
# alternate which twin goes first, so that a change of the machine's load falls on
# both; each round is one hyperfine run of both and one peak-RSS reading of each
# (GNU time). Prints the medians over all rounds and their ratios.
# Usage: startup.sh FOLDER-OF-THE-TWINS [ROUNDS]
set -euo pipefail

dir=${1:?the folder that holds lookup_window_start and empty_window_start}
rounds=${2:-8}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
lookup="$dir/lookup_window_start"
read -r width height < <("$lookup" 2>/dev/null)
empty="$dir/empty_window_start $width $height"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((round = 0; round < rounds; ++round)); do
    if ((round % 2 == 0)); then
        names=(lookup empty) commands=("$lookup" "$empty")
    else
        names=(empty lookup) commands=("$empty" "$lookup")
    fi
    hyperfine -N --style none --warmup 1 --runs 5 --export-csv "$work/round.csv" \
        -n "${names[0]}" "${commands[0]}" -n "${names[1]}" "${commands[1]}" \
        >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
    # Columns: command,mean,stddev,median,...; seconds.
    awk -F, -v dir="$work" 'NR > 1 { print $4 >> (dir "/" $1 ".time") }' "$work/round.csv"
    for k in 0 1; do
        # shellcheck disable=SC2086 # the empty twin's command carries its size
        /usr/bin/time -f %M -o "$work/rss" ${commands[k]} >/dev/null 2>&1
        cat "$work/rss" >>"$work/${names[k]}.rss"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

awk -v lt="$(median "$work/lookup.time")" -v et="$(median "$work/empty.time")" \
    -v lr="$(median "$work/lookup.rss")" -v er="$(median "$work/empty.rss")" \
    -v size="${width}x$height" -v rounds="$rounds" 'BEGIN {
    printf "%-34s %11s %11s %8s %8s\n", "whole process, " rounds " rounds", "lookup", "empty " size, "ratio", "goal"
    r = lt / et; printf "%-34s %8.1f ms %8.1f ms %7.2fx %7.2fx %s\n", "start-up to first frame", lt * 1000, et * 1000, r, 1.25, r <= 1.25 ? "ok" : "MISSED"
    r = lr / er; printf "%-34s %8.1f MB %8.1f MB %7.2fx %7.2fx %s\n", "peak RSS", lr / 1024, er / 1024, r, 1.15, r <= 1.15 ? "ok" : "MISSED"
}'
