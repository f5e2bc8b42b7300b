#!/bin/sh
# Rewrites the expected golden screens with what the programs show now, after
# a deliberate change to a screen. Review the result with `git diff` before
# committing it; the README's screen captures follow them, and the cases of
# its walk-throughs are given the walk-throughs' keys first. The tests never
# write into the source tree otherwise.
# Usage: tests/golden/update.sh [BUILD-DIR]     (default: build-test)
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build-test}
cmake --build "$build"
tests/golden/readme_screens.sh README.md tests/golden/cases --update
GOLDEN_UPDATE=1 ctest --test-dir "$build" -R '^golden_screens_' --output-on-failure
tests/golden/readme_screens.sh README.md tests/golden/cases --update
git status --short tests/golden/cases README.md
