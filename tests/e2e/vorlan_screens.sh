#!/bin/sh
# A building typed into VORLAN in a real terminal (a detached tmux window of
# 80x25): the MAIN SCREEN results, a space line with its results, the credit
# popup of the CONTROLS SCREEN, the verdicts, and the save question at the
# end because the project changed.
# Usage: vorlan_screens.sh PROGRAM
set -u
. "$(dirname "$0")/scenario.sh"
program=$1

folder=$(mktemp -d)
trap 'tm kill-server 2>/dev/null; rm -rf "$folder"' EXIT
start_in "$folder" "$program -c"
wait_row 10 "MAIN SCREEN"

# The building: offices of 10000 ft2 with 5000 W connected; F9 calculates.
keys c 10000 Enter Down Down 5000 F9
wait_row 13 "Interior Lighting Power Allowance       18100 W"
wait_row 7 "5000 W"

# One space line: type 12, 2000 ft2, 9 ft; the line is calculated as the
# cursor wraps to the next line.
keys F5
wait_row 1 "SPACE SCREEN"
keys Right 12 Right Right Right 2000 Right 9 Right Right
wait_row 5 "12               2000    9.0      1  ║ 1.04  0.60  0.63    1250     1250"
wait_row 2 "TOTAL AREA: 2000      UNLISTED: 8000"

# The credit popup of the line: 300 W of occupancy sensor, F10 keeps it.
keys F5
wait_row 1 "CONTROLS SCREEN"
keys Left F6
wait_row 2 "Control Credits"
keys 300 Down F10
wait_gone "Control Credits"
row_has 5 "║      0 " && fail "the credit of the line is still 0"

# Back on the MAIN SCREEN: the controls credit counts in the LPCC.
keys F8
wait_row 10 "MAIN SCREEN"
wait_row 7 "5000 W   -       90 W =    4910 W     0.491"
wait_row 22 "INTERIOR:  PASSES PC"

# Quitting a changed project asks to save it; N ends the program.
keys Escape
wait_row 25 "Do you want to quit? (Y/N)>"
keys y
wait_row 25 "Do you want to save data before stopping? (Y/N) Press ESC to abort>"
keys n
wait_end
echo "PASS"
