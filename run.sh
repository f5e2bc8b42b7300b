#!/bin/sh
# Builds a program in the repository (its folder build/) and starts it in
# the caller's folder: ./run.sh [vorlan|vorlan_zan|kestro] [options]
# (VORLAN, the delivered ORVECA edition, when no program is named).
# It installs only what building and running need.
set -eu
repo=$(cd "$(dirname "$0")" && pwd)
"$repo/scripts/setup.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null
exec "$repo/scripts/start_program.sh" "$repo/build" "$@"
