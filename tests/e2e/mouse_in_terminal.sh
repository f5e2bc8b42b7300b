#!/bin/sh
# The mouse in a real terminal (tmux): the program switches SGR mouse reports
# on while it runs and off at every way out (quit, a signal, a crash, a
# suspend until it goes on), never with --no-mouse; reports written into the
# pane act as clicks and wheel turns.
# Usage: mouse_in_terminal.sh PROGRAM vorlan|kestro
set -u
. "$(dirname "$0")/wait_until.sh"
program=$1
kind=$2
sock="mouse-$$"
log=$(mktemp)
tm() { tmux -L "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- pane:"; tm capture-pane -p -t m; tm kill-server 2>/dev/null; rm -f "$log"; exit 1; }
pane_shows() { tm capture-pane -p -t m | grep -F -q -- "$1"; }
wait_for() { wait_until pane_shows "$1" || fail "not shown: $1"; }
screen_is() { [ "$(tm display -p -t m '#{alternate_on}')" = "$1" ]; }
# Both mouse modes of the pane as tmux keeps them: "1 1" on, "0 0" off.
mouse_is() { [ "$(tm display -p -t m '#{mouse_standard_flag} #{mouse_sgr_flag}')" = "$1" ]; }
wait_mouse() { wait_until mouse_is "$1" || fail "mouse modes not '$1' ($2)"; }
cursor_at() { [ "$(tm display -p -t m '#{cursor_y} #{cursor_x}')" = "$1" ]; }
# A report of the left button pressed and let go at ROW COL (from 1), or of
# the wheel (64 up, 65 down).
report() { tm send-keys -t m -l "$(printf '\033[<%d;%d;%d%s' "$1" "$3" "$2" "$4")"; }
click() { report 0 "$1" "$2" M; report 0 "$1" "$2" m; }
wheel_down() { report 65 "$1" "$2" M; }
logged() { grep -F -q -- "$(printf "$1")" "$log"; }
run() {
  tm send-keys -t m "clear; $program -c $*" Enter
  wait_until screen_is 1 || fail "program did not start ($*)"
}
quit() {
  tm send-keys -t m Escape
  wait_for "(Y/N)"
  tm send-keys -t m y
  # A project typed in is not saved.
  WAIT_TENTHS=5 wait_until pane_shows "save before exiting" && tm send-keys -t m n
  wait_until screen_is 0 || fail "program did not end"
}
program_pid() {
  shell=$(tm display -p -t m '#{pane_pid}')
  ps -o pid= --ppid "$shell" | tr -d ' '
}

tm kill-server 2>/dev/null
tm -f /dev/null new-session -d -s m -x 80 -y 25 "env PS1='MOUSE-READY\$ ' TERM=tmux-256color LANG=C.UTF-8 sh -i" ||
  fail "tmux did not start"
tm set-option -g status off >/dev/null
wait_for "MOUSE-READY"
tm pipe-pane -t m -o "cat >> $log"

# 1. On while the program runs, off when it quits; what it writes for that.
run
wait_mouse "1 1" "running"
if [ "$kind" = vorlan ]; then
  click 3 31
  WAIT_TENTHS=30 wait_until cursor_at "2 27" || fail "a click on the gross area did not move the cursor there"
  click 24 30
  wait_for "SPACE SCREEN"
  click 5 7
  tm send-keys -t m F6
  wait_for "Space Type"
  wheel_down 10 30
  wheel_down 10 30
  WAIT_TENTHS=30 wait_until cursor_at "8 24" || fail "the wheel did not move the space type list"
  tm send-keys -t m Escape Escape
else
  tm send-keys -t m 12 Enter
  click 23 33
  wait_for "MAXIMUM PERCENTAGE OF ROOF AREA"
  tm send-keys -t m F5
  wait_for "WL AREA"
fi
quit
wait_mouse "0 0" "after quitting"
logged '\033[?1000h\033[?1006h' || fail "mouse reports not switched on"
logged '\033[?1006l\033[?1000l' || fail "mouse reports not switched off"

# 2. --no-mouse leaves them off.
: > "$log"
run --no-mouse
wait_for "F1"
mouse_is "0 0" || fail "mouse reports on with --no-mouse"
quit
logged '\033[?1000h' && fail "--no-mouse wrote the mouse reports' switch"

# 3. A suspend switches them off, going on switches them on again.
run
wait_mouse "1 1" "before the suspend"
pid=$(program_pid)
kill -TSTP "$pid" || fail "SIGTSTP not sent"
wait_mouse "0 0" "suspended"
tm send-keys -t m "fg" Enter
wait_mouse "1 1" "after going on"
quit

# 4. A signal that ends it and a crash switch them off.
for sig in TERM ABRT; do
  run
  wait_mouse "1 1" "before SIG$sig"
  kill -"$sig" "$(program_pid)" || fail "SIG$sig not sent"
  wait_until screen_is 0 || fail "terminal not given back after SIG$sig"
  wait_mouse "0 0" "after SIG$sig"
done

tm kill-server 2>/dev/null
rm -f "$log"
echo "PASS"
