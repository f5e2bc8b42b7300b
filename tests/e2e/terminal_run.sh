#!/bin/sh
# Runs a program in a real terminal (a detached tmux window of 80x25) and
# checks what the user sees: the first screen, the quit question on row 25,
# the end of the program with the shell usable again, the notice of a window
# that is too small, and the terminal given back after a signal or a crash.
# Usage: terminal_run.sh PROGRAM "QUIT QUESTION" [TITLE SCREENS]
# (TITLE SCREENS: how many screens, each ended by a key, come before the
# first screen when the program starts without -c; 0 when not given.)
set -u
. "$(dirname "$0")/wait_until.sh"
program=$1
question=$2
titles=${3:-0}
sock="e2e-$$"
tm() { tmux -L "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- pane:"; tm capture-pane -p -t e2e; tm kill-server 2>/dev/null; exit 1; }

pane_shows() { tm capture-pane -p -t e2e | grep -F -q -- "$1"; }
# Waits for the pane to show TEXT (grep -F).
wait_for() { wait_until pane_shows "$1"; }
wait_for_shell() { wait_for "E2E-READY" ; }
# Waits for a line that reads exactly TEXT: the output of an echo, not the
# command line that typed it.
pane_has_line() { tm capture-pane -p -t e2e | grep -x -F -q -- "$1"; }
wait_for_line() { wait_until pane_has_line "$1"; }
shell_in_front() { [ "$(tm display -p -t e2e '#{pane_current_command}')" = "sh" ]; }

# The program has the terminal (its own screen is up) or has given it back.
screen_is() { [ "$(tm display -p -t e2e '#{alternate_on}')" = "$1" ]; }
wait_program_up() { wait_until screen_is 1 || fail "program did not take the terminal ($1)"; }
wait_program_gone() { wait_until screen_is 0 || fail "program did not give the terminal back ($1)"; }

# The process id of the program the pane's shell is running.
program_pid() {
  shell=$(tm display -p -t e2e '#{pane_pid}')
  pid=$(ps -o pid= --ppid "$shell" | tr -d ' ')
  [ -n "$pid" ] && [ "$(ps -o comm= -p "$pid")" = "$(basename "$program" | cut -c1-15)" ] && echo "$pid"
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }

start_shell() {
  tm kill-server 2>/dev/null
  tm -f /dev/null new-session -d -s e2e -x 80 -y 25 "env PS1='E2E-READY\$ ' TERM=tmux-256color sh -i" || fail "tmux did not start"
  tm set-option -g status off >/dev/null
  wait_for_shell || fail "no shell prompt"
}

# 1. start (with and without -c), Esc, quit question on row 25, y, shell back.
start_shell
for options in "-c" ""; do
  tm send-keys -t e2e "clear; $program $options" Enter
  wait_program_up "$options"
  if [ -z "$options" ]; then
    n=0
    while [ "$n" -lt "$titles" ]; do tm send-keys -t e2e x; n=$((n + 1)); done
  fi
  tm send-keys -t e2e Escape
  wait_for "$question" || fail "quit question not shown ($options)"
  row25=$(tm capture-pane -p -t e2e | sed -n 25p)
  case "$row25" in "$question"*) ;; *) fail "question not on row 25: '$row25'";; esac
  tm send-keys -t e2e y
  wait_program_gone "$options"
  tm send-keys -t e2e "clear; echo back-in-shell" Enter
  wait_for_line "back-in-shell" || fail "shell not usable after quitting ($options)"
  wait_until shell_in_front || fail "program still running ($options)"
done

# 2. too small a window shows the notice, the right size brings the screen back.
tm send-keys -t e2e "clear; $program -c" Enter
wait_program_up "second run"
tm send-keys -t e2e Escape
wait_for "$question" || fail "quit question not shown (second run)"
tm resize-window -t e2e -x 60 -y 20
wait_for "Terminal must be at least 80x25 (now 60 x 20)" || fail "no size notice"
tm resize-window -t e2e -x 80 -y 25
wait_for "$question" || fail "screen not redrawn after resize"
tm send-keys -t e2e y
wait_program_gone "second run"

# 2b. where the window cannot be enlarged, Ctrl-C on the notice leaves with status 1.
tm resize-window -t e2e -x 80 -y 24
tm send-keys -t e2e "clear; $program -c; echo status=\$?" Enter
wait_for "Ctrl-C to leave" || fail "no way out shown on the size notice"
tm send-keys -t e2e Escape y C-c
wait_for "status=1" || fail "Ctrl-C did not leave the size notice"
tm resize-window -t e2e -x 80 -y 25

# 3. SIGTERM, SIGINT and SIGHUP give the terminal back.
for sig in TERM INT HUP ABRT; do
  tm send-keys -t e2e "clear; $program -c" Enter
  wait_program_up "SIG$sig"
  pid=$(program_pid) || fail "program not found for SIG$sig"
  kill -"$sig" "$pid" || fail "SIG$sig not sent"
  wait_until process_gone "$pid" || fail "program still running after SIG$sig"
  wait_program_gone "SIG$sig"
  tm send-keys -t e2e "clear; echo after-SIG$sig" Enter
  wait_for_line "after-SIG$sig" || fail "terminal not usable after SIG$sig"
done

tm kill-server 2>/dev/null
echo "PASS"
