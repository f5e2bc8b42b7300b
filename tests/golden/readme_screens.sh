#!/bin/sh
# The screen captures in the README are the text rows of golden cases, so
# they show what the programs draw. Between
#   <!-- screen: CASE -->   and   <!-- end screen -->
# stands a text block of the rows of tests/golden/cases/CASE.screen.
# Usage: readme_screens.sh README CASES [--update]
#   Without --update, fails (naming the case) when a capture is stale;
#   with it, rewrites the captures in place.
set -eu
readme=$1
cases=$2
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT

rows_of() {
  [ -f "$cases/$1.screen" ] || { echo "no golden case $1" >&2; exit 1; }
  sed -n 's/^[0-9][0-9] |\(.*\)|$/\1/p' "$cases/$1.screen" | sed 's/ *$//'
}

inside=""
while IFS= read -r line; do
  case "$line" in
    "<!-- screen: "*" -->")
      printf '%s\n' "$line"
      inside=${line#<!-- screen: }
      inside=${inside% -->}
      printf '```text\n'
      rows_of "$inside"
      printf '```\n'
      ;;
    "<!-- end screen -->")
      printf '%s\n' "$line"
      inside=""
      ;;
    *) [ -n "$inside" ] || printf '%s\n' "$line" ;;
  esac
done <"$readme" >"$fresh"

if [ "${3:-}" = "--update" ]; then
  cp "$fresh" "$readme"
elif ! cmp -s "$fresh" "$readme"; then
  echo "The screen captures in $readme are stale; run: $0 $readme $cases --update"
  diff "$readme" "$fresh" | head -20
  exit 1
fi
