#!/bin/sh
# Presses keys in a real terminal (tmux) and checks what the key probe got,
# in the two-byte model; also checks glyphs and blinking as tmux shows them.
# Usage: keys_in_terminal.sh KEYPROBE
set -u
. "$(dirname "$0")/wait_until.sh"
probe=$1
sock="keys-$$"
tm() { tmux -L "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- pane:"; tm capture-pane -p -t k; tm kill-server 2>/dev/null; exit 1; }
row1() { tm capture-pane -p -t k | sed -n 1p | sed 's/ *$//'; }
row1_is() { [ "$(row1)" = "$1" ]; }
no_server() { ! tm has-session 2>/dev/null; }
probe_drawn() { tm capture-pane -p -t k | sed -n 4p | grep -F -q "ft²"; }

start() {
  tm kill-server 2>/dev/null
  wait_until no_server || fail "old tmux server still running"
  tm -f /dev/null new-session -d -s k -x 80 -y 25 "env TERM=tmux-256color LANG=C.UTF-8 $probe" || fail "tmux"
  tm set-option -g status off >/dev/null
  wait_until probe_drawn || fail "the key probe did not draw its screen"
}

# A fresh probe for each group: tmux key names to send, then what row 1 must read.
check() {
  keys=$1
  want=$2
  start
  # shellcheck disable=SC2086
  tm send-keys -t k $keys
  WAIT_TENTHS=30 wait_until row1_is "$want" || fail "keys '$keys': got '$(row1)', want '$want'"
}

check "F1 F2 F3 F4 F5" "0:59 0:60 0:61 0:62 0:63"
check "F6 F7 F8 F9 F10" "0:64 0:65 0:66 0:67 0:68"
check "C-F10" "0:103"
check "M-1 M-5 M-0 M-d" "0:59 0:63 0:68 0:103"
check "Up Down Left Right" "0:72 0:80 0:75 0:77"
check "Home End PPage NPage IC DC" "0:71 0:79 0:73 0:81 0:82 0:83"
check "Enter BSpace Escape" "13 8 27"
check "a Z 9 ." "97 90 57 46"
check "C-Space x" "120"

pane=$(tm capture-pane -p -t k)
echo "$pane" | sed -n 4p | grep -F -q "ft² ≥ ▀ ∙ ╔═╗" || fail "glyphs: $(echo "$pane" | sed -n 4p)"
# The blinking label is hidden and shown again every half second.
shown=0
hidden=0
blinked() {
  case "$(tm capture-pane -p -t k | sed -n 3p)" in
    WARNING:*) shown=1 ;;
    *) hidden=1 ;;
  esac
  [ $shown -eq 1 ] && [ $hidden -eq 1 ]
}
WAIT_TENTHS=30 wait_until blinked || fail "WARNING: does not blink (shown=$shown hidden=$hidden)"
# q ends the probe, and with it the session and the server.
tm send-keys -t k q
wait_until no_server || fail "the key probe did not end on q"
echo "PASS"
