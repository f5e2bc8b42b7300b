#!/bin/sh
# ./run.sh starts a program in the folder it is called from: from a folder
# outside the repository, `start_program.sh BUILD vorlan --summary PROJ.VRL`
# reads the PROJ.VRL of that folder, and kestro's -a reaches the program.
# Usage: started_elsewhere.sh REPOSITORY BUILD_DIR VRL_FILE KST_FILE
set -eu
repo=$1 build=$2 vrl=$3 kst=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$vrl" "$work/PROJ.VRL"
cp "$kst" "$work/PROJ.KST"
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
out=$("$repo/scripts/start_program.sh" "$build" vorlan --summary PROJ.VRL) || [ $? -eq 1 ] || fail "vorlan exit status"
printf '%s\n' "$out" | grep -q "^PROJ.VRL  .*ORVECA\|^PROJ.VRL  .*ZAN" || fail "vorlan did not read PROJ.VRL here: $out"
printf '%s\n' "$out" | tail -1 | grep -q "0 cannot be reported" || fail "vorlan: $out"
out=$("$repo/scripts/start_program.sh" "$build" kestro -a --report PROJ.KST) || fail "kestro -a --report"
printf '%s\n' "$out" | grep -q ORVECA || fail "kestro -a did not give the ORVECA report"
[ -z "$(ls "$repo"/PROJ.* 2>/dev/null)" ] || fail "a project file was written into the repository"
echo PASS
