#!/bin/sh
# Fails when a tables, engine or file library defines a variable of
# external linkage that lives in writable memory (nm's B and D): a project
# must be a value that the functions are given, so that batch files can be
# reported on several threads at once. The sanitizers' own markers
# (__odr_asan) are not the program's.
#   no_writable_globals.sh NM LIBRARY...
set -eu
nm=$1
shift
found=0
for library in "$@"; do
  symbols=$("$nm" -C --defined-only "$library" | awk '$2 == "B" || $2 == "D"' | grep -v '__odr_asan' || true)
  if [ -n "$symbols" ]; then
    echo "$(basename "$library") defines writable globals:"
    echo "$symbols" | sed 's/^/  /'
    found=1
  fi
done
exit $found
