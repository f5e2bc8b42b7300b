#!/bin/sh
# The screen captures in the README are the text rows of golden cases, so
# they show what the programs draw. Between
#   <!-- screen: CASE -->   and   <!-- end screen -->
# stands a text block of the rows of tests/golden/cases/CASE.screen.
#
# A walk-through is a run of steps whose keys its captures show:
#   <!-- walkthrough: PROGRAM OPTIONS -->   starts one (the keys are none yet),
#   <!-- keys: KEYS -->                     adds the keys of a step (a key
#                                           script, as the golden cases hold),
# and each capture after them is the case that runs PROGRAM with OPTIONS and
# every key of the walk-through so far: its program, options and keys lines
# must be those.
# Usage: readme_screens.sh README CASES [--update]
#   Without --update, fails (naming the case) when a capture or a
#   walk-through case is stale; with it, writes the walk-through cases'
#   program, options and keys (a new case gets a blank screen, which the
#   golden run with GOLDEN_UPDATE=1 then fills in) and rewrites the captures
#   in place.
set -eu
readme=$1
cases=$2
update=${3:-}
fresh=$(mktemp)
trap 'rm -f "$fresh" "$fresh.case"' EXIT
stale_cases=""

rows_of() {
  [ -f "$cases/$1.screen" ] || { echo "no golden case $1" >&2; exit 1; }
  sed -n 's/^[0-9][0-9] |\(.*\)|$/\1/p' "$cases/$1.screen" | sed 's/ *$//'
}

header_line() { sed -n "s/^$2: *//p" "$cases/$1.screen" | head -1; }

# A case of a walk-through: a comment, its program, options and keys, and a
# blank screen.
new_case() {
  printf '# The README walk-through of %s, up to this capture.\n' "$program"
  printf 'program: %s\noptions: %s\nkeys: %s\ncursor: hidden\nends: waiting for a key\n' "$program" "$options" "$keys"
  row=1
  while [ "$row" -le 25 ]; do
    printf '%02d |%80s|\nfg |%s|\n' "$row" "" "77777777777777777777777777777777777777777777777777777777777777777777777777777777"
    row=$((row + 1))
  done
}

# The case file with its program, options and keys lines those of the
# walk-through so far.
with_walkthrough_header() {
  PROGRAM=$program OPTIONS=$options KEYS=$keys awk '
    /^program:/ { print "program: " ENVIRON["PROGRAM"]; next }
    /^options:/ { print "options: " ENVIRON["OPTIONS"]; next }
    /^keys:/ { print "keys: " ENVIRON["KEYS"]; next }
    { print }' "$1"
}

check_walkthrough_case() {
  case_file="$cases/$1.screen"
  if [ -f "$case_file" ] && [ "$(header_line "$1" program)" = "$program" ] &&
     [ "$(header_line "$1" options)" = "$options" ] && [ "$(header_line "$1" keys)" = "$keys" ]; then
    return
  fi
  if [ "$update" = "--update" ]; then
    if [ -f "$case_file" ]; then with_walkthrough_header "$case_file" >"$fresh.case"; else new_case >"$fresh.case"; fi
    mv "$fresh.case" "$case_file"
  else
    stale_cases="$stale_cases $1"
  fi
}

inside=""
program=""
options=""
keys=""
while IFS= read -r line; do
  case "$line" in
    "<!-- walkthrough: "*" -->")
      printf '%s\n' "$line"
      section=${line#<!-- walkthrough: }
      section=${section% -->}
      program=${section%% *}
      options=""
      [ "$program" = "$section" ] || options=${section#* }
      keys=""
      ;;
    "<!-- keys: "*" -->")
      printf '%s\n' "$line"
      [ -n "$program" ] || { echo "keys outside a walk-through: $line" >&2; exit 1; }
      step=${line#<!-- keys: }
      keys=$keys${step% -->}
      ;;
    "<!-- screen: "*" -->")
      printf '%s\n' "$line"
      inside=${line#<!-- screen: }
      inside=${inside% -->}
      [ -z "$program" ] || check_walkthrough_case "$inside"
      printf '```text\n'
      rows_of "$inside"
      printf '```\n'
      ;;
    "<!-- end screen -->")
      printf '%s\n' "$line"
      inside=""
      ;;
    "<!-- end walkthrough -->")
      printf '%s\n' "$line"
      program=""
      ;;
    *) [ -n "$inside" ] || printf '%s\n' "$line" ;;
  esac
done <"$readme" >"$fresh"

if [ -n "$stale_cases" ]; then
  echo "The walk-through cases$stale_cases do not run the keys of $readme; run: $0 $readme $cases --update"
  echo "and then tests/golden/update.sh"
  exit 1
fi
if [ "$update" = "--update" ]; then
  cp "$fresh" "$readme"
elif ! cmp -s "$fresh" "$readme"; then
  echo "The screen captures in $readme are stale; run: $0 $readme $cases --update"
  diff "$readme" "$fresh" | head -20
  exit 1
fi
