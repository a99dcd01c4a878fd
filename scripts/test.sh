#!/bin/sh
# Installs what is missing, then builds and runs every test twice: in the normal
# build and in the AddressSanitizer + UndefinedBehaviorSanitizer build; then runs
# each fuzzer for a bounded time. The link tests take a TCP port that is free
# when the runs start (TRUNDLETS_TEST_PORT, when set, names it instead), so
# that a game running beside them cannot turn them red.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/deps.sh" game test

# TRUNDLETS_TESTS=ON in so many words: the play command leaves it off in this
# same build folder.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNDLETS_TESTS=ON
cmake --build "$root/build" -j"$jobs"

# The link tests listen on and dial one TCP port, the game's own unless
# TRUNDLETS_TEST_PORT names another; a game running on this machine holds the
# game's, so both runs take a port that is free now, unless the developer
# chose one. The helper reads a chosen one as the tests do, and stops the run
# with a line when it is no port.
TRUNDLETS_TEST_PORT="$("$root/build/tools/ports/trundlets_free_port")"
export TRUNDLETS_TEST_PORT
echo "the link tests use TCP port $TRUNDLETS_TEST_PORT"

(cd "$root/build" && ctest --output-on-failure -j"$jobs")

# The sanitizer build takes the normal build's generated data and levels.
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTRUNDLETS_SANITIZE=ON \
  -DTRUNDLETS_DATA_FROM="$root/build/data"
cmake --build "$root/build-sanitize" -j"$jobs"
(cd "$root/build-sanitize" && \
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs")

if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh" "$root/build-fuzz"
fi
echo "all tests passed"
