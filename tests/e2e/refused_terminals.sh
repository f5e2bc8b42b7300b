#!/bin/sh
# A terminal the screens cannot be drawn on is refused before anything is
# sent to it: TERM=dumb, a terminfo entry without cursor addressing, an
# unknown TERM and none at all. Each run on a pseudo-terminal must end with
# status 1 and one line naming the program (as installed) and the terminal, and send no
# control character (nothing that would change the terminal).
#   refused_terminals.sh PROGRAM
set -u
program=$1
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A terminal that can clear its screen but not move the cursor to a place.
printf 'nocup|a terminal without cursor addressing,\n\tam, cols#80, lines#25,\n\tbel=^G, clear=\\E[H\\E[2J, cr=\\r, cud1=\\n,\n' \
  > "$work/nocup.ti"
tic -o "$work/terminfo" "$work/nocup.ti" 2>/dev/null || echo "no tic: the entry without cursor addressing is left out"

# refused ENV WHY: the program run with the environment changes ENV says WHY.
refused() {
  status=0
  script -qec "env $1 '$program'" /dev/null < /dev/null > "$work/out" 2>&1 || status=$?
  out=$(tr -d '\r' < "$work/out")
  expected="$name: the terminal $2 (--report works without one)"
  if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "FAIL: $name with $1: status $status, said:"
    cat "$work/out"
    echo "expected: $expected"
    failed=1
  elif LC_ALL=C grep -q "$(printf '[\001-\010\013-\014\016-\037\177]')" "$work/out"; then
    echo "FAIL: $name with $1 sent control characters:"
    od -c "$work/out" | head
    failed=1
  else
    echo "ok: $name with $1 is refused"
  fi
}

refused "TERM=dumb" "TERM=dumb cannot move the cursor to a place on the screen"
refused "TERM=no-such-terminal" "TERM=no-such-terminal is unknown to this system"
refused "-u TERM" "TERM= is unknown to this system"
[ -d "$work/terminfo" ] &&
  refused "TERMINFO=$work/terminfo TERM=nocup" "TERM=nocup cannot move the cursor to a place on the screen"
exit $failed
