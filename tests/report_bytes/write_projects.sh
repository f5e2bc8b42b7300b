#!/bin/sh
# Writes the generated projects of GENERATOR into FOLDER (made anew) as the
# project files P00000.EXTENSION, P00001.EXTENSION, ...
#   write_projects.sh GENERATOR PROJECTS EXTENSION FOLDER
set -eu
generator=$1 projects=$2 extension=$3 folder=$4
rm -rf "$folder"
mkdir -p "$folder"
"$generator" "$projects" | awk -v dir="$folder" -v ext="$extension" '
  /^==== project / { if (out) close(out); out = sprintf("%s/P%05d.%s", dir, n++, ext); next }
  { print > out }'
