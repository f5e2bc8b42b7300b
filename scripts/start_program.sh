#!/bin/sh
# Brings a program of a build tree up to date and starts it in the folder
# it is called from, where it reads and writes its project files.
# Usage: scripts/start_program.sh BUILD_DIR [vorlan|vorlan_zan|kestro] [options]
# (VORLAN, the delivered ORVECA edition, when no program is named).
set -eu
build=$1
shift
program=vorlan
case "${1:-}" in
  vorlan|vorlan_zan|kestro) program=$1; shift ;;
esac
cmake --build "$build" --target "$program" >/dev/null
case "$program" in
  kestro) exec "$build/envelope/kestro" "$@" ;;
  *) exec "$build/lighting/$program" "$@" ;;
esac
