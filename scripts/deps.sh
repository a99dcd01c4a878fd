#!/bin/sh
# Installs the Debian packages that the build, the data tools and the tests need,
# skipping those already present. Needs root (or sudo) only when something is missing.
set -eu
cd "$(dirname "$0")"
missing=""
for p in $(cat packages.txt); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
