#!/usr/bin/env bash
# run-fuzzers.sh BUILD_DIR SECONDS [JOBS]: runs every fuzzer built in BUILD_DIR/fuzz for
# SECONDS seconds, JOBS of them at a time (one unless given), each starting from its
# committed seeds in fuzz/corpus/<name>/. New inputs go to BUILD_DIR/fuzz-corpus/<name>/
# so that the committed seeds stay as they are; a crashing input lands in
# BUILD_DIR/fuzz-artifacts/. Prints each fuzzer's execution count and fails when any
# fuzzer found a fault.
set -uo pipefail
build=$1
seconds=$2
jobs=${3:-1}
seeds="$(dirname "$0")/corpus"
mkdir -p "$build/fuzz-artifacts"

# One fuzzer: its log, and its exit status in <log>.status.
fuzz() {
    local exe=$1 name=$2 log=$3
    "$exe" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$name-" \
        "$build/fuzz-corpus/$name" "$seeds/$name" >"$log" 2>&1
    echo $? >"$log.status"
}

# Each fuzzer is one process on one core: JOBS of them run side by side, each for the
# whole SECONDS.
names=()
for exe in "$build"/fuzz/fuzz_*; do
    name=${exe##*/fuzz_}
    if [ ! -d "$seeds/$name" ]; then
        echo "fuzzer $name has no seed corpus in $seeds/$name" >&2
        exit 1
    fi
    mkdir -p "$build/fuzz-corpus/$name"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    echo "== fuzz_$name for ${seconds}s"
    fuzz "$exe" "$name" "$build/fuzz-artifacts/$name.log" &
    names+=("$name")
done
wait

failed=0
summary=""
for name in "${names[@]}"; do
    log="$build/fuzz-artifacts/$name.log"
    status=$(cat "$log.status" 2>/dev/null || echo 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "== fuzz_$name failed:"
        tail -n 40 "$log"
        summary+=$(printf '%-16s FAILED after %s runs (see %s)' "$name" "${runs:-?}" "$log")$'\n'
    else
        summary+=$(printf '%-16s %12s runs, no fault' "$name" "$runs")$'\n'
    fi
done
printf '%s' "$summary"
exit $failed
