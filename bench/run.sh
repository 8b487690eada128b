#!/usr/bin/env bash
# What `make bench` prints: the rows of every benchmark in one table, with one header.
# The benchmarks' own messages (Qt's warnings) are shown only when one fails.
# Usage: run.sh FOLDER-OF-THE-BENCHMARKS
set -euo pipefail

dir=${1:?the folder that holds the benchmarks and the start-up twins}
here=$(dirname "$0")
log=$(mktemp)
trap 'rm -f "$log"' EXIT

run() { "$@" 2>>"$log" || { cat "$log" >&2; exit 1; }; }

{
    run "$dir/search_bench"
    run "$dir/window_bench"
    if [[ -x "$dir/scale_bench" ]]; then run "$dir/scale_bench"; fi
    run "$here/startup.sh" "$dir"
    run "$here/lookup.sh" "$dir/.." "$here/.."
} | awk 'NR == 1 { header = $0; print; next } $0 != header { print }'
