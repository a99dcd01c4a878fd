#!/bin/sh
# Installs the Debian packages of the named lists, skipping those already present.
# Needs root (or sudo) only when something is missing.
#
#   scripts/deps.sh game        what building the game and making its data need
#   scripts/deps.sh game test   that, and what the tests, benchmarks and fuzzers add
#
# Each list is scripts/packages-NAME.txt, one package a line; no package is on two.
set -eu
cd "$(dirname "$0")"
[ $# -gt 0 ] || { echo "usage: scripts/deps.sh LIST..." >&2; exit 2; }
missing=""
for list in "$@"; do
  [ -f "packages-$list.txt" ] || { echo "scripts/deps.sh: no package list packages-$list.txt" >&2; exit 2; }
  for p in $(cat "packages-$list.txt"); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
