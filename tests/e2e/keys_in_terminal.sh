#!/bin/sh
# Presses keys in a real terminal (tmux) and checks what the key probe got,
# in the two-byte model; also checks glyphs and blinking as tmux shows them.
# Usage: keys_in_terminal.sh KEYPROBE
set -u
probe=$1
sock="keys-$$"
tm() { tmux -L "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- pane:"; tm capture-pane -p -t k; tm kill-server 2>/dev/null; exit 1; }
row1() { tm capture-pane -p -t k | sed -n 1p | sed 's/ *$//'; }

start() {
  tm kill-server 2>/dev/null
  sleep 0.1
  tm -f /dev/null new-session -d -s k -x 80 -y 25 "env TERM=tmux-256color LANG=C.UTF-8 $probe" || fail "tmux"
  tm set-option -g status off >/dev/null
  sleep 0.3
}

# A fresh probe for each group: tmux key names to send, then what row 1 must read.
check() {
  keys=$1
  want=$2
  start
  # shellcheck disable=SC2086
  tm send-keys -t k $keys
  i=0
  while [ $i -lt 30 ]; do
    [ "$(row1)" = "$want" ] && return 0
    sleep 0.1
    i=$((i + 1))
  done
  fail "keys '$keys': got '$(row1)', want '$want'"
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
i=0
while [ $i -lt 30 ]; do
  case "$(tm capture-pane -p -t k | sed -n 3p)" in
    WARNING:*) shown=1 ;;
    *) hidden=1 ;;
  esac
  sleep 0.1
  i=$((i + 1))
done
[ $shown -eq 1 ] && [ $hidden -eq 1 ] || fail "WARNING: does not blink (shown=$shown hidden=$hidden)"
tm send-keys -t k q
sleep 0.3
tm kill-server 2>/dev/null
echo "PASS"
