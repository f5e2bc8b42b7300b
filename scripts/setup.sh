#!/bin/sh
# Installs the Debian packages that building and running the programs need,
# when missing; with --tests also those the tests, the fuzzers and the
# benchmarks need (./test.sh asks for them, ./run.sh does not).
# Usage: scripts/setup.sh [--tests]
set -eu
packages="build-essential cmake ninja-build pkg-config libncurses-dev ncurses-base rapidjson-dev libfmt-dev
          libcairo2-dev fonts-dejavu-core"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages libgtest-dev libgmock-dev libbenchmark-dev clang clang-format tmux procps poppler-utils lintian"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y $missing
fi
