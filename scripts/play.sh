#!/bin/sh
# Installs what is missing, builds the game and its data, and starts it.
# Options after the script name go to the game (try -help).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)"
cd "$root/build"   # the working directory that holds data/
exec ./trundlets "$@"
