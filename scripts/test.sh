#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. With --sanitize, the same suite
# runs under AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/.
# SNOWBOARD_JOBS caps the parallel build and test jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" = "--sanitize" ]; then
    build_dir="$root/build-sanitize"
    bash "$root/scripts/setup.sh" "$build_dir" -DSNOWBOARD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build_dir="$root/build"
    bash "$root/scripts/setup.sh" "$build_dir"
fi

ctest --test-dir "$build_dir" --output-on-failure --parallel "${SNOWBOARD_JOBS:-$(nproc)}" --timeout 600
