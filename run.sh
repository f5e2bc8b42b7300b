#!/bin/sh
# Builds and starts a program: ./run.sh [vorlan|vorlan_zan|kestro] [options]
# (VORLAN, the delivered ORVECA edition, when no program is named).
set -eu
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null
program=vorlan
case "${1:-}" in
  vorlan|vorlan_zan|kestro) program=$1; shift ;;
esac
cmake --build build --target "$program" >/dev/null
case "$program" in
  kestro) exec build/envelope/kestro "$@" ;;
  *) exec "build/lighting/$program" "$@" ;;
esac
