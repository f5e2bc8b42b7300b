#!/bin/sh
# One whole lighting project in VORLAN in a real terminal: the title pages,
# a building on every screen (MAIN, SPACE with a code picked by a search of
# the space type list, CONTROLS with the credit popup, EXTERIOR), help,
# calculation; save, quit, start again and load, every value back; a change
# saved over the file through the overwrite question; the directory; clear;
# quit through the save question.
# Usage: vorlan_project.sh PROGRAM VERSION   (VERSION: the edition's VER text)
set -u
. "$(dirname "$0")/scenario.sh"
program=$1
version=$2
folder=$(mktemp -d)
trap 'tm kill-server 2>/dev/null; rm -rf "$folder"' EXIT

start_in "$folder" "$program"
skip_titles 3
wait_row 10 "MAIN SCREEN"
wait_row 3 "VER: $version"
keys F7
wait_row 25 "Press any key to continue>"
keys x
wait_gone "Press any key to continue>"
keys c 10000 Enter Down Down 5000 F9
wait_row 13 "18100 W"

# SPACE SCREEN: the type from the space type list, found by a search for
# "lobby" (code 22 first in its category), then 2000 ft2 at 9 ft.
keys F5
wait_row 1 "SPACE SCREEN"
keys Right F6
wait_text "Space Type"
keys F1 lobby Enter
wait_text "Search: lobby"
keys Enter
wait_gone "Search: lobby"
wait_row 1 "TYPE: Reception and Waiting"
keys Right Right Right 2000 Right 9 Right Right
wait_row 2 "TOTAL AREA: 2000      UNLISTED: 8000"
wait_row 5 "22               2000    9.0      1  ║ 1.04  1.00  1.04    2084     2084"

# CONTROLS SCREEN: 300 W of the first strategy in the credit popup.
keys F5
wait_row 1 "CONTROLS SCREEN"
keys Left F6
wait_row 2 "Control Credits"
keys 300 Down F10
wait_gone "Control Credits"
wait_row 5 "Reception   ║     90"
keys F8
wait_row 10 "MAIN SCREEN"
wait_row 7 "5000 W   -       90 W =    4910 W     0.491"

# EXTERIOR LIGHTING SCREEN: 50 ft of entrance without canopy.
keys F8
wait_row 1 "EXTERIOR LIGHTING SCREEN"
keys 2 Right 50 Right
wait_row 5 "1500.00"
keys F8
wait_row 10 "MAIN SCREEN"
keys F9
wait_row 20 "1500 W"
wait_row 17 "3684 W"
wait_row 22 "CONTROLS: FAILS     INTERIOR:  PASSES PC              EXTERIOR:  PASSES"

# Save, quit (no question: nothing changed since), start again, load.
keys F2
wait_row 24 "Enter name of file to be saved. Press ESC to abort>"
keys proj Enter
wait_row 10 "MAIN SCREEN"
[ -f "$folder/PROJ.VRL" ] || fail "no PROJ.VRL in $(ls "$folder")"
file_has "$folder/PROJ.VRL" "  C  Offices                              10000 sq ft"
file_has "$folder/PROJ.VRL" "  INTERIOR            5000 W   -       90 W =     4910 W      0.491"
keys Escape
wait_row 25 "Do you want to quit? (Y/N)>"
keys y
wait_end

start_in "$folder" "$program -c"
wait_row 10 "MAIN SCREEN"
keys F1
wait_row 24 "Enter name of file to be read. Press ESC to abort>"
wait_row 2 "PROJ"
keys proj Enter
wait_row 10 "MAIN SCREEN"
wait_row 2 " C  Offices                   10000 ft²"
wait_row 7 "5000 W   -       90 W =    4910 W     0.491"
keys F5
wait_row 1 "SPACE SCREEN"
wait_row 5 "22               2000    9.0      1  ║ 1.04  1.00  1.04    2084     2084"
keys F5
wait_row 1 "CONTROLS SCREEN"
wait_row 5 "Reception   ║     90"
keys F8
wait_row 10 "MAIN SCREEN"
keys F8
wait_row 1 "EXTERIOR LIGHTING SCREEN"
wait_row 5 "50.00 ft  ║        1500.00"
keys F8
wait_row 10 "MAIN SCREEN"
keys F9
wait_row 20 "1500 W"
wait_row 17 "3684 W"

# A change saved over the file: the overwrite question, Y.
keys c 12000 Enter F9
wait_row 5 "12000 Gross ft²"
wait_row 13 "20640 W"
keys F2 proj Enter
wait_row 25 "Overwrite? (Y/N)>"
keys y
wait_row 10 "MAIN SCREEN"
file_has "$folder/PROJ.VRL" "  C  Offices                              12000 sq ft"

# The directory, clear, and quit through the save question.
keys F4
wait_row 25 "Press any key to continue>"
wait_row 2 "PROJ"
keys x
wait_row 10 "MAIN SCREEN"
keys F3
wait_row 25 "Do you want to save data before clearing? (Y/N) Press ESC to abort>"
keys n
wait_row 5 "                                  0 Gross ft²"
keys c 500 Enter
keys Escape
wait_row 25 "Do you want to quit? (Y/N)>"
keys y
wait_row 25 "Do you want to save data before stopping? (Y/N) Press ESC to abort>"
keys y
wait_row 24 "Enter name of file to be saved. Press ESC to abort>"
keys small Enter
wait_end
file_has "$folder/SMALL.VRL" "  C  Offices                                500 sq ft"
file_has "$folder/PROJ.VRL" "  C  Offices                              12000 sq ft"
echo PASS
