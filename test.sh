#!/bin/sh
# Checks the layout of the sources, builds everything with warnings as
# errors and runs every test: the unit and whole-program tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, the runs in a real
# terminal, a short run of each file-reader fuzzer (clang), and a build of
# the benchmarks.
set -eu
cd "$(dirname "$0")"
scripts/setup.sh --tests
scripts/check_format.sh
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCH=ON -DWERROR=ON >/dev/null
cmake --build build-bench -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON -DWERROR=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  for fuzzer in $(find build-fuzz/tests -type f -name 'fuzz_*' -perm -u+x); do
    name=$(basename "$fuzzer")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus" "tests/fuzz_seeds/$name"
    echo "== $name"
    "$fuzzer" -max_total_time=30 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "tests/fuzz_seeds/$name" \
      > "build-fuzz/$name.log" 2>&1 || { tail -40 "build-fuzz/$name.log"; exit 1; }
    tail -3 "build-fuzz/$name.log"
  done
fi
echo "All tests passed."
