#!/bin/sh
# One whole envelope project in KESTRO in a real terminal: the title pages,
# the city from the city list, a wall calculated after the blinking cells of
# missing data are filled, the Other Requirements screen; save, quit, start
# again and load, the values and loads back; Copy Across saved over the file
# through the overwrite question; the directory; quit through the save
# question; an extreme-climate site.
# Usage: kestro_project.sh PROGRAM [-a]
set -u
. "$(dirname "$0")/scenario.sh"
program="$1 ${2:-}"
# The ZAN edition asks for the gross floor area after the date.
floor_area=Enter
[ "${2:-}" = "-a" ] && floor_area=
folder=$(mktemp -d)
trap 'tm kill-server 2>/dev/null; rm -rf "$folder"' EXIT

start_in "$folder" "$program"
skip_titles 3
wait_row 1 "CITY:"
keys F6 ca
wait_text "City list for ca"
wait_text " 12  Arcata "
keys 12 Enter
wait_row 1 "CITY:   12    Arcata CA"
# shellcheck disable=SC2086
keys b Office Enter today Enter $floor_area
# F9 before SCx of N is typed: the message, and the cursor on the first
# blinking cell, where the rest of the column goes on.
keys 500 Enter 100 Enter F9
wait_row 24 "Data entry required."
keys x
wait_gone "Data entry required."
keys 0.5 Enter 0 Enter Enter 0.5 Enter 0.1 Enter Enter Enter 1 Enter 1.5 Enter Enter
keys 400 Enter 50 Enter 0.6 Enter 0.2 Enter 0.8 Enter 0.6 Enter 0.08 Enter 5 Enter 1 Enter 0.5 Enter 1 Enter 0.3 Enter F9
wait_row 25 "EXTERIOR WALL TOTAL CRITERIA"
wait_row 6 "WL AREA║   500    400"
heating=$(row 19)
total=$(row 21)
keys F5
wait_row 3 "MAXIMUM PERCENTAGE OF ROOF AREA IN SKYLIGHTS:"
wait_row 1 "CITY:   12    Arcata CA"
keys F5
wait_row 25 "EXTERIOR WALL TOTAL CRITERIA"

# Save, quit, start again, load: the same inputs and, calculated, the same loads.
keys F2
wait_row 24 "Enter name of file to be saved. Press ESC to abort>"
keys proj Enter
wait_gone "Enter name of file to be saved."
[ -f "$folder/PROJ.KST" ] || fail "no PROJ.KST in $(ls "$folder")"
file_has "$folder/PROJ.KST" "CITY: 12  Arcata CA"
keys Escape
wait_text "Do you want to quit? (Y/N)"
keys y
# KESTRO asks even right after a save; N leaves.
wait_row 25 "Do you want to save before exiting (Y/N)?>"
keys n
wait_end

start_in "$folder" "$program -c"
wait_row 1 "CITY:"
keys F1
wait_row 24 "Enter name of file to be read. Press ESC to abort>"
keys proj Enter
wait_row 1 "CITY:   12    Arcata CA                   BUILDING: Office"
wait_row 2 "DATE: today"
wait_row 6 "WL AREA║   500    400"
wait_row 16 "LIGHTS ║   1.5      1"
keys F9
wait_row 25 "EXTERIOR WALL TOTAL CRITERIA"
[ "$(row 19)" = "$heating" ] || fail "HEATING after load: '$(row 19)', before: '$heating'"
[ "$(row 21)" = "$total" ] || fail "TOTAL after load: '$(row 21)', before: '$total'"

# A change: Copy Across of LIGHTS of N to NE, then saved over the file
# through the overwrite question.
move_to 10 16
keys F10
wait_row 16 "LIGHTS ║   1.5    1.5"
keys F9
wait_row 25 "EXTERIOR WALL TOTAL CRITERIA"
[ "$(row 21)" != "$total" ] || fail "TOTAL unchanged after Copy Across"
keys F2 proj Enter
wait_row 25 "File already exists;  Overwrite? (Y/N)>"
keys y
wait_gone "Overwrite?"
wait_row 1 "CITY:   12    Arcata CA"
file_has "$folder/PROJ.KST" "LIGHTS |   1.5    1.5"

# The directory, then quit through the save question into a new file.
keys F4
wait_row 25 "Press any key to continue>"
wait_row 2 "PROJ"
keys x
wait_row 1 "CITY:   12    Arcata CA"
keys Escape
wait_text "Do you want to quit? (Y/N)"
keys y
wait_row 25 "Do you want to save before exiting (Y/N)?>"
keys y
wait_row 24 "Enter name of file to be saved. Press ESC to abort>"
keys other Enter
wait_end
file_has "$folder/OTHER.KST" "CITY: 12  Arcata CA"

# An extreme-climate site: confirmed, its own criteria, and no saving.
start_in "$folder" "$program -c"
wait_row 1 "CITY:"
keys 304 x
wait_row 1 "CITY:   304   Resolute NW"
wait_row 3 "GROSS FLOOR AREA: ≥ 12,000 ft²"
keys F2
wait_row 24 "File I/O is not supported for cities with HDD65 > 15,000."
keys x
wait_gone "File I/O is not supported"
keys Escape
wait_text "Do you want to quit? (Y/N)"
keys y
wait_row 25 "Do you want to save before exiting (Y/N)?>"
keys n
wait_end
echo PASS
