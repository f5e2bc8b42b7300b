#!/bin/sh
# One short run of a program under each of the terminals people use, in a
# UTF-8 locale and in the C locale: the line drawing (box characters, or
# their ASCII stand-ins in the C locale), a function key as that terminal
# sends it (its terminfo kfN bytes), the same key as Alt+digit and as Esc and
# the digit, a window made too small and big again, and a signal that must
# leave the shell usable (SIGINT, SIGTERM, SIGHUP in turn).
# Usage: terminal_matrix.sh PROGRAM KEY SCREEN OTHER [SETUP SHOWN]
#   KEY: the number of a function key that goes from SCREEN (text of the first
#   screen) to OTHER (text of the screen it shows) and back.
#   SETUP (tmux key names) leads to a place where Ctrl-F10 makes the screen
#   show SHOWN: sent as the terminal's Ctrl-F10 where its terminfo has one
#   (kf34), else as Alt+d.
# C_LOCALE_TEXT, when set, is a text the first screen shows in the C locale
# (its glyphs beyond ASCII as their stand-ins).
set -u
. "$(dirname "$0")/scenario.sh"
program=$1
key=$2
screen=$3
other=$4
folder=$(mktemp -d)
trap 'tm kill-server 2>/dev/null; rm -rf "$folder"' EXIT

# The bytes TERM's terminfo gives for function key N, as hex for send-keys -H.
key_bytes() {
  seq=$(infocmp -1 "$1" | sed -n "s/^	kf$2=\(.*\),\$/\1/p" | sed 's/\\E/\\033/g')
  [ -n "$seq" ] || fail "no kf$2 in the terminfo entry of $1"
  # shellcheck disable=SC2059
  printf "$seq" | od -An -tx1
}
# flip KEYS TEXT: sends the tmux keys and waits for TEXT on the screen.
flip() {
  # shellcheck disable=SC2086
  tm send-keys -t s $1
  wait_text "$2"
}
# Ctrl-F10 as TERM sends it, or Alt+d where it has none.
ctrl_f10() {
  if infocmp -1 "$1" | grep -q "^	kf34="; then
    # shellcheck disable=SC2046
    tm send-keys -t s -H $(key_bytes "$1" 34)
  else
    tm send-keys -t s M-d
  fi
}
ascii_only() { ! pane | LC_ALL=C grep -q '[^ -~]'; }
shell_line() { pane | grep -x -F -q -- "$1"; }

signals="INT TERM HUP"
for term in xterm-256color xterm screen-256color tmux-256color linux vt100; do
  infocmp "$term" >/dev/null 2>&1 || fail "terminfo entry $term is not installed"
  for lang in C.UTF-8 C; do
    case_name="TERM=$term LANG=$lang"
    SCENARIO_TERM=$term SCENARIO_LANG=$lang start_in "$folder" "env PS1='READY\$ ' sh -i"
    wait_text "READY" || fail "$case_name: no shell"
    keys "TERM=$term LANG=$lang $program -c" Enter
    wait_text "$screen"
    if [ "$lang" = C ]; then
      wait_until ascii_only || fail "$case_name: characters beyond ASCII in the C locale"
      shows "=====" || fail "$case_name: no ASCII line drawing"
      [ -z "${C_LOCALE_TEXT:-}" ] || shows "$C_LOCALE_TEXT" || fail "$case_name: '$C_LOCALE_TEXT' not shown"
    else
      shows "═════" || fail "$case_name: no box drawing"
    fi
    bytes=$(key_bytes "$term" "$key")
    flip "-H $bytes" "$other"
    flip "M-$key" "$screen"
    flip "Escape $key" "$other"
    # shellcheck disable=SC2086
    tm send-keys -t s -H $bytes
    wait_text "$screen"
    tm resize-window -t s -x 70 -y 22
    wait_text "Terminal must be at least 80x25 (now 70 x 22)"
    tm resize-window -t s -x 80 -y 25
    wait_text "$screen"
    if [ $# -ge 6 ]; then
      # shellcheck disable=SC2086
      tm send-keys -t s $5
      ctrl_f10 "$term"
      wait_text "$6"
    fi
    sig=${signals%% *}
    signals="${signals#* } $sig"
    # The pane runs a wrapper, the wrapper the shell, the shell the program.
    shell=$(ps -o pid= --ppid "$(tm display -p -t s '#{pane_pid}')" | tr -d ' ')
    pid=$(ps -o pid= --ppid "$shell" | tr -d ' ')
    [ -n "$pid" ] || fail "$case_name: program not found"
    kill "-$sig" "$pid"
    wait_until sh -c "! kill -0 $pid 2>/dev/null" || fail "$case_name: still running after SIG$sig"
    wait_until sh -c "[ \"\$(tmux -L $sock display -p -t s '#{alternate_on}')\" = 0 ]" ||
      fail "$case_name: terminal not given back after SIG$sig"
    keys "clear; stty -a | grep -E -q -- '(^| )-(icanon|echo)( |;|\$)' || echo tty-sane" Enter
    wait_until shell_line "tty-sane" || fail "$case_name: no usable shell after SIG$sig"
    echo "ok: $case_name (SIG$sig)"
  done
done
echo PASS
