#!/bin/sh
# Installs what building the game needs and is missing, builds the game and its
# data (no tests), and starts it. Options after the script name go to the game
# (try -help).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" game
# The tests need packages that playing does not; the test command turns them
# back on in this same build folder.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNDLETS_TESTS=OFF
cmake --build "$root/build" -j"$(nproc)" --target trundlets_playable
cd "$root/build"   # the working directory that holds data/
exec ./trundlets "$@"
