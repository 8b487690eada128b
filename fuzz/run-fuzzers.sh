#!/usr/bin/env bash
# run-fuzzers.sh BUILD_DIR SECONDS: runs every fuzzer built in BUILD_DIR/fuzz for SECONDS
# seconds, starting from its committed seeds in fuzz/corpus/<name>/. New inputs go to
# BUILD_DIR/fuzz-corpus/<name>/ so that the committed seeds stay as they are; a crashing
# input lands in BUILD_DIR/fuzz-artifacts/. Prints each fuzzer's execution count and
# fails when any fuzzer found a fault.
set -uo pipefail
build=$1
seconds=$2
seeds="$(dirname "$0")/corpus"
failed=0
summary=""
for exe in "$build"/fuzz/fuzz_*; do
    name=${exe##*/fuzz_}
    if [ ! -d "$seeds/$name" ]; then
        echo "fuzzer $name has no seed corpus in $seeds/$name" >&2
        exit 1
    fi
    mkdir -p "$build/fuzz-corpus/$name" "$build/fuzz-artifacts"
    log="$build/fuzz-artifacts/$name.log"
    echo "== fuzz_$name for ${seconds}s"
    "$exe" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$name-" \
        "$build/fuzz-corpus/$name" "$seeds/$name" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ $status -ne 0 ]; then
        failed=1
        tail -n 40 "$log"
        summary+=$(printf '%-16s FAILED after %s runs (see %s)' "$name" "${runs:-?}" "$log")$'\n'
    else
        summary+=$(printf '%-16s %12s runs, no fault' "$name" "$runs")$'\n'
    fi
done
printf '%s' "$summary"
exit $failed
