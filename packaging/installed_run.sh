#!/bin/sh
# Installs the build tree into a fresh prefix and runs the installed
# programs from another folder: their versions, their manual pages in place,
# and a batch report of a project file.
# Usage: installed_run.sh BUILD_DIR WORK_DIR KST_FILE
set -eu
build=$1 work=$2 project=$3
rm -rf "$work" && mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work/elsewhere"
for program in vorlan vorlan_zan kestro; do
  "$work/prefix/bin/$program" --version | grep -q "^${program%_zan} .*1\.0" || { echo "FAIL: $program --version"; exit 1; }
done
for page in vorlan vorlan_zan kestro; do
  [ -s "$work/prefix/share/man/man1/$page.1.gz" ] || { echo "FAIL: no manual page $page(1)"; exit 1; }
done
cp "$project" PROJECT.KST
"$work/prefix/bin/kestro" --report PROJECT.KST | grep -q "PASSES EXTERIOR WALL" || { echo "FAIL: kestro --report"; exit 1; }
echo PASS
