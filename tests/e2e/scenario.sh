# Sourced by the whole-project scenarios: one program in a detached tmux
# window of 80x25, run in a fresh folder, driven by keys and read back by
# the rows it shows. Every wait is on text, never a fixed sleep.
# SCENARIO_TERM and SCENARIO_LANG choose the terminal and the locale.
. "$(dirname "$0")/wait_until.sh"
sock="scenario-$$"
tm() { tmux -L "$sock" "$@"; }
fail() {
  echo "FAIL: $*"
  echo "--- pane:"
  tm capture-pane -p -t s
  tm kill-server 2>/dev/null
  exit 1
}
pane() { tm capture-pane -p -t s; }
row() { pane | sed -n "$1p"; }
row_has() { row "$1" | grep -F -q -- "$2"; }
shows() { pane | grep -F -q -- "$1"; }
lacks() { ! shows "$1"; }
# wait_row N TEXT: row N shows TEXT; wait_text TEXT: some row shows it;
# wait_gone TEXT: no row shows it any more.
wait_row() { wait_until row_has "$1" "$2" || fail "row $1 does not show '$2'"; }
wait_text() { wait_until shows "$1" || fail "the screen does not show '$1'"; }
wait_gone() { wait_until lacks "$1" || fail "the screen still shows '$1'"; }
# keys K...: each argument is one tmux key name or a run of literal text.
keys() { for k in "$@"; do tm send-keys -t s "$k"; done; }
# The program ends and the window's shell prints the exit status.
wait_end() { wait_text "exit-status=0"; }

# start_in FOLDER COMMAND: a shell in FOLDER running COMMAND; after the
# command the shell prints its status and waits so the pane can be read.
no_server() { ! tm has-session 2>/dev/null; }
start_in() {
  tm kill-server 2>/dev/null
  wait_until no_server || fail "old tmux server still running"
  tm -f /dev/null new-session -d -s s -x 80 -y 25 -c "$1" \
    "env TERM=${SCENARIO_TERM:-tmux-256color} LANG=${SCENARIO_LANG:-C.UTF-8} $2; echo exit-status=\$?; sleep 30" ||
    fail "tmux did not start"
  tm set-option -g status off >/dev/null
}
# Dismisses N title pages, each once drawn.
skip_titles() {
  i=0
  while [ "$i" -lt "$1" ]; do
    wait_text "Press Any Key To Continue"
    before=$(pane)
    keys x
    wait_until sh -c "[ \"\$(tmux -L $sock capture-pane -p -t s)\" != \"\$1\" ]" _ "$before" || fail "title page $((i + 1)) stayed"
    i=$((i + 1))
  done
}
# move_to COLUMN ROW: arrow keys until the cursor stands there (both from 1).
cursor_at() { [ "$(tm display -p -t s '#{cursor_x} #{cursor_y}')" = "$(($1 - 1)) $(($2 - 1))" ]; }
move_to() {
  tries=40
  while ! cursor_at "$1" "$2"; do
    [ "$tries" -gt 0 ] || fail "the cursor did not reach column $1, row $2"
    # shellcheck disable=SC2046
    set -- "$1" "$2" $(tm display -p -t s '#{cursor_x} #{cursor_y}')
    if [ "$4" -gt "$(($2 - 1))" ]; then keys Up; elif [ "$4" -lt "$(($2 - 1))" ]; then keys Down
    elif [ "$3" -gt "$(($1 - 1))" ]; then keys Left; else keys Right; fi
    before="$3 $4"
    wait_until sh -c "[ \"\$(tmux -L $sock display -p -t s '#{cursor_x} #{cursor_y}')\" != '$before' ]" || true
    set -- "$1" "$2"
    tries=$((tries - 1))
  done
}
# file_has FILE TEXT: the saved file holds TEXT (grep -F).
file_has() { grep -F -q -- "$2" "$1" || fail "$1 does not hold '$2'"; }
