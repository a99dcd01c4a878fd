#!/bin/bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a
# bounded time from its seed corpus, up to FUZZ_JOBS of them at once. Exits
# non-zero on any finding, or when the build fails.
#
#   scripts/fuzz.sh [build folder] [target ...]
#
# The build folder defaults to build-fuzz beside the source; the targets to
# all of them. FUZZ_SECONDS sets the time per target (20), FUZZ_JOBS how
# many run side by side (the number of processors). FUZZ_ALL_SEEDS=1 adds the
# long campaigns' seeds (every shipped level source for fuzz_level_source)
# to the few that a bounded run starts from.
set -u

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$(dirname "$ROOT")/build-fuzz}
[ $# -gt 0 ] && shift
SECONDS_PER_TARGET=${FUZZ_SECONDS:-20}
JOBS=${FUZZ_JOBS:-$(nproc)}
TARGETS="fuzz_level_load fuzz_tgo_gather fuzz_save_file fuzz_replay fuzz_level_source fuzz_link_records"
[ $# -gt 0 ] && TARGETS="$*"

mkdir -p "$BUILD"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DTRUNDLETS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$BUILD/configure.log" 2>&1 ||
    { cat "$BUILD/configure.log"; echo "fuzz: configure failed"; exit 2; }
cmake --build "$BUILD" -j"$JOBS" --target $TARGETS fuzz_seed_corpus ||
    { echo "fuzz: build failed"; exit 2; }

# Runs one target; its log is left in its findings folder.
run_target() {
    local target=$1
    local seeds="$BUILD/fuzz/seeds/$target"
    local more=""
    [ "${FUZZ_ALL_SEEDS:-0}" = 1 ] && [ -d "$BUILD/fuzz/seeds/all/$target" ] && more="$BUILD/fuzz/seeds/all/$target"
    local corpus="$BUILD/fuzz/corpus/$target"     # grows between runs; the seeds stay as written
    local findings="$BUILD/fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    # Each target works in a scratch folder of its own under /tmp; the
    # progress lines on stdout are dropped (-close_fd_mask=1).
    "$BUILD/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -close_fd_mask=1 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" $more \
        2>"$findings/log.txt"
}

echo "fuzz: running $TARGETS for ${SECONDS_PER_TARGET}s each, $JOBS at once"
declare -A pids
for target in $TARGETS; do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
        wait -n
    done
    run_target "$target" &
    pids[$target]=$!
done

status=0
for target in $TARGETS; do
    findings="$BUILD/fuzz/findings/$target"
    wait "${pids[$target]}" || status=1
    echo "fuzz: $target"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^(SUMMARY|==[0-9]+==ERROR)' \
        "$findings/log.txt" | sed 's/^/    /'
    if ls "$findings" | grep -q -E '^(crash|leak|timeout|oom|slow-unit)-'; then
        echo "fuzz: $target left findings in $findings"
        tail -n 30 "$findings/log.txt"
        status=1
    fi
done
[ $status -eq 0 ] && echo "fuzz: no findings" || echo "fuzz: FINDINGS (see above)"
exit $status
