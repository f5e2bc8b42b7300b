# Sourced by the terminal tests. wait_until COMMAND...: runs the command ten
# times a second until it succeeds; fails after five seconds (or after
# WAIT_TENTHS tenths of a second).
wait_until() {
  tries=${WAIT_TENTHS:-50}
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
