#!/usr/bin/env bash
# Times the start-up twins as whole processes: the lookup window with the real tables
# against an empty window of the same size, both up to their first frame. Each twin
# runs twice: quitting after the frame as a program does, and ending right at the
# frame. The two differ because Qt reads the system's font configuration in the empty
# window only as it quits (the lookup window reads it before its first frame), so only
# the second measures the start-up alone. A third twin shows the lookup window's kinds
# of controls with no program behind them: what the controls cost by themselves. Every
# other round runs the five commands in the opposite order, so that a change of the
# machine's load falls on all of them; each round is one hyperfine run of the five and
# one peak-RSS reading of each twin that quits (GNU time).
# Prints the medians over all rounds and their ratios.
# Usage: startup.sh FOLDER-OF-THE-TWINS [ROUNDS]
set -euo pipefail

dir=${1:?the folder that holds lookup_window_start, empty_window_start and bare_controls_start}
rounds=${2:-8}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
lookup="$dir/lookup_window_start"
read -r width height < <("$lookup" 2>/dev/null)
empty="$dir/empty_window_start $width $height"
bare="$dir/bare_controls_start"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((round = 0; round < rounds; ++round)); do
    names=(lookup empty bare lookup-exit empty-exit)
    commands=("$lookup" "$empty" "$bare" "$lookup exit" "$empty exit")
    order=(0 1 2 3 4)
    ((round % 2 == 0)) || order=(4 3 2 1 0)
    arguments=()
    for k in "${order[@]}"; do arguments+=(-n "${names[k]}" "${commands[k]}"); done
    hyperfine -N --style none --warmup 1 --runs 5 --export-csv "$work/round.csv" "${arguments[@]}" \
        >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
    # Columns: command,mean,stddev,median,...; seconds.
    awk -F, -v dir="$work" 'NR > 1 { print $4 >> (dir "/" $1 ".time") }' "$work/round.csv"
    for k in 0 1 2; do
        # shellcheck disable=SC2086 # the empty twin's command carries its size
        /usr/bin/time -f %M -o "$work/rss" ${commands[k]} >/dev/null 2>&1
        cat "$work/rss" >>"$work/${names[k]}.rss"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

awk -v lt="$(median "$work/lookup.time")" -v et="$(median "$work/empty.time")" \
    -v lx="$(median "$work/lookup-exit.time")" -v ex="$(median "$work/empty-exit.time")" \
    -v bt="$(median "$work/bare.time")" -v br="$(median "$work/bare.rss")" \
    -v lr="$(median "$work/lookup.rss")" -v er="$(median "$work/empty.rss")" \
    -v size="${width}x$height" -v rounds="$rounds" 'BEGIN {
    printf "%-34s %11s %11s %8s %8s\n", "whole process, " rounds " rounds", "lookup", "empty " size, "ratio", "goal"
    r = lt / et; printf "%-34s %8.1f ms %8.1f ms %7.2fx %7.2fx %s\n", "start-up to first frame, quit", lt * 1000, et * 1000, r, 1.25, r <= 1.25 ? "ok" : "MISSED"
    r = lx / ex; printf "%-34s %8.1f ms %8.1f ms %7.2fx %8s\n", "start-up to first frame, ended", lx * 1000, ex * 1000, r, "-"
    r = lr / er; printf "%-34s %8.1f MB %8.1f MB %7.2fx %7.2fx %s\n", "peak RSS", lr / 1024, er / 1024, r, 1.15, r <= 1.15 ? "ok" : "MISSED"
    printf "the same controls, no program:\n"
    r = bt / et; printf "%-34s %8.1f ms %8.1f ms %7.2fx %8s\n", "start-up to first frame, quit", bt * 1000, et * 1000, r, "-"
    r = br / er; printf "%-34s %8.1f MB %8.1f MB %7.2fx %8s\n", "peak RSS", br / 1024, er / 1024, r, "-"
}'
