#!/usr/bin/env bash
# Builds and runs every test: once plainly, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. GOLF_WERROR=ON (as CI sets it) makes every
# warning an error. A quick loop while working: ctest --test-dir build -L unit
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
werror=${GOLF_WERROR:-OFF}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOLF_WERROR="$werror"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build makes only what it runs: the programs and the tests.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGOLF_SANITIZE=ON \
  -DGOLF_BENCHMARKS=OFF -DGOLF_WERROR="$werror"
cmake --build build-sanitize -j "$jobs" \
  --target golf_unit_tests golf_end_to_end_tests golf_reliability_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE packaging
