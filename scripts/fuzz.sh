#!/bin/bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for about
# a minute from its seed corpus. Exits non-zero on any finding, or when the
# build fails.
#
#   scripts/fuzz.sh [build folder]      (default: build-fuzz beside the source)
# FUZZ_SECONDS overrides the time per target (60).
set -u

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$(dirname "$ROOT")/build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-60}
TARGETS="fuzz_level_load fuzz_tgo_gather fuzz_link_records"

mkdir -p "$BUILD"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DTRUNDLETS_FUZZ=ON >"$BUILD/configure.log" 2>&1 ||
    { cat "$BUILD/configure.log"; echo "fuzz: configure failed"; exit 2; }
cmake --build "$BUILD" -j4 --target $TARGETS fuzz_seed_corpus ||
    { echo "fuzz: build failed"; exit 2; }

status=0
for target in $TARGETS; do
    seeds="$BUILD/fuzz/seeds/$target"
    corpus="$BUILD/fuzz/corpus/$target"     # grows between runs; the seeds stay as written
    findings="$BUILD/fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "fuzz: running $target for ${SECONDS_PER_TARGET}s"
    # Each target works in a scratch folder of its own under /tmp; the
    # level's progress lines on stdout are dropped (-close_fd_mask=1).
    if ! "$BUILD/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -close_fd_mask=1 \
            -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" \
            2>"$findings/log.txt"; then
        status=1
    fi
    tail -n 12 "$findings/log.txt"
    if ls "$findings" | grep -q -E '^(crash|leak|timeout|oom|slow-unit)-'; then
        echo "fuzz: $target left findings in $findings"
        status=1
    fi
done
[ $status -eq 0 ] && echo "fuzz: no findings" || echo "fuzz: FINDINGS (see above)"
exit $status
