#!/bin/sh
# Checks every tracked C++ source and header against the repository's
# .clang-format and fails with the list of the files laid out otherwise.
set -eu
cd "$(dirname "$0")/.."
if report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror 2>&1); then
  exit 0
fi
files=$(echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -z "$files" ]; then
  echo "$report"
else
  echo "These files differ from .clang-format (fix with clang-format -i):"
  echo "$files" | sed 's/^/  /'
fi
exit 1
