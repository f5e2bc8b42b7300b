#!/bin/sh
# Each program names itself in its --help and its messages (whatever the
# path it was started by), and its --help
# offers only keys the program has: KESTRO has no Ctrl-F10, so no Alt+d.
# Usage: programs_name_themselves.sh VORLAN VORLAN_ZAN KESTRO
set -eu
fail() { echo "FAIL: $*"; exit 1; }
for binary in "$@"; do
  name=$(basename "$binary")
  help=$("$binary" --help)
  printf '%s\n' "$help" | head -1 | grep -q "^Usage: $name \[-OPTIONS\] \[--no-mouse\]$" || fail "$name --help: $(printf '%s\n' "$help" | head -1)"
  for section in "Keys:" "Exit status:" "Environment:"; do
    printf '%s\n' "$help" | grep -q "^$section" || fail "$name --help has no \"$section\""
  done
  case $name in
    kestro) ! printf '%s\n' "$help" | grep -q "Alt+d\|Ctrl-F10" || fail "kestro --help offers Ctrl-F10" ;;
    *) printf '%s\n' "$help" | grep -q "Alt+d" || fail "$name --help does not offer Alt+d" ;;
  esac
  status=0
  message=$("$binary" --no-such-option 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "$name --no-such-option exits $status"
  [ "$message" = "$name: unknown option --no-such-option (try --help)" ] || fail "$name says: $message"
  status=0
  message=$("$binary" -c </dev/null 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$name without a terminal exits $status"
  [ "$message" = "$name: needs a terminal (--report works without one)" ] || fail "$name says: $message"
done
echo PASS
