#!/bin/sh
# A project typed and not saved, in a real terminal, is kept when the program
# is ended from outside: by SIGHUP, by SIGTERM, and by Ctrl-C at the notice
# of a window too small. Each time a new project file appears, named on
# standard error, that --report reads with the values typed; every file that
# was in the folder before is left byte for byte; the program ends with the
# status of the signal (1 from the notice). A project not changed leaves no
# file.
# Usage: rescue_in_terminal.sh PROGRAM [-a]
set -u
. "$(dirname "$0")/scenario.sh"
program=$1
edition=${2:-}
folder=$(mktemp -d)
errors=$(mktemp)
trap 'tm kill-server 2>/dev/null; rm -rf "$folder" "$errors"' EXIT

case "$(basename "$program")" in
  vorlan*)
    extension=VRL
    type_project() {
      keys c 10000 Enter Down Down 5000 F9
      wait_row 13 "18100 W"
    }
    typed_values="  C  Offices                              10000 sq ft|  INTERIOR            5000 W"
    ;;
  kestro*)
    extension=KST
    # The ZAN edition asks for the gross floor area after the date.
    floor_area=Enter
    [ "$edition" = "-a" ] && floor_area=
    type_project() {
      # shellcheck disable=SC2086
      keys 12 Enter b Office Enter today Enter $floor_area 500 Enter
      wait_row 6 "WL AREA║   500"
    }
    typed_values="CITY: 12  Arcata CA                       BUILDING: Office|WL AREA|   500 "
    ;;
  *) fail "unknown program $program" ;;
esac

# Files of the user's own, one with the name a rescue would take first.
printf 'a project of the user\r\n' > "$folder/KEEP.$extension"
printf 'not to be replaced\r\n' > "$folder/RESCUE.$extension"
sums() { (cd "$folder" && md5sum -- *); }

pid_of_program() {
  shell=$(tm display -p -t s '#{pane_pid}')
  ps -o pid= --ppid "$shell" | tr -d ' '
}
run() { start_in "$folder" "$program -c $edition 2>$errors"; wait_text "$1"; }
first_screen=$([ "$extension" = VRL ] && echo "MAIN SCREEN" || echo "CITY:")

# end_program_by WAY: SIGHUP, SIGTERM, or Ctrl-C at the notice of a window
# made too small; the program ends with the status of each.
end_program_by() {
  case "$1" in
    notice)
      tm resize-window -t s -x 60 -y 20
      wait_text "Terminal must be at least 80x25"
      keys C-c
      status=1
      ;;
    *)
      kill -"$1" "$(pid_of_program)" || fail "SIG$1 not sent"
      status=$([ "$1" = HUP ] && echo 129 || echo 143)
      ;;
  esac
  wait_text "exit-status=$status"
}

n=1
for way in HUP TERM notice; do
  before=$(sums)
  run "$first_screen"
  type_project
  end_program_by "$way"
  n=$((n + 1))
  rescue="RESCUE$n.$extension"
  grep -F -x -q "The unsaved project was saved as $rescue." "$errors" ||
    fail "$way: standard error does not name $rescue: $(cat "$errors")"
  # Status 0 passes, 1 fails; 2 would be a file --report refuses.
  # shellcheck disable=SC2086
  report=$("$program" $edition --report "$folder/$rescue")
  [ $? -le 1 ] || fail "$way: --report refuses $rescue"
  printf '%s\n' "$typed_values" | tr '|' '\n' | while IFS= read -r value; do
    printf '%s\n' "$report" | grep -F -q -- "$value" || fail "$way: $rescue lacks '$value'"
  done || exit 1
  after=$(sums | grep -v -F "  $rescue")
  [ "$after" = "$before" ] || fail "$way: the files of before changed: $before / $after"
done

# Nothing typed: no file, whatever ends the program.
before=$(sums)
for way in HUP TERM notice; do
  run "$first_screen"
  end_program_by "$way"
  [ "$(sums)" = "$before" ] || fail "$way: an unchanged project left a file: $(ls "$folder")"
done

tm kill-server 2>/dev/null
echo "PASS"
