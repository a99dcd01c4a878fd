#!/bin/sh
# Installs what is missing, then builds and runs every test twice: in the normal
# build and in the AddressSanitizer + UndefinedBehaviorSanitizer build; then runs
# each fuzzer for a bounded time.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/deps.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$jobs"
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
