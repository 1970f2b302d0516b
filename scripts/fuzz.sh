#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer programs (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a while on a copy of its
# corpus, in parallel. A target that finds a fault stops, the run fails, and the input is
# left in build-fuzz/findings/<Target>/ to become a reproducer in fuzz/regressions/.
# Usage: fuzz.sh [SECONDS_PER_TARGET (default 30)] [TARGET...]
# SNOWBOARD_JOBS caps the build jobs and the targets run at once (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
shift || true
build_dir="$root/build-fuzz"
jobs="${SNOWBOARD_JOBS:-$(nproc)}"

# Debian's clang; libFuzzer's runtime comes with the clang runtime libraries.
SNOWBOARD_EXTRA_PACKAGES="clang libclang-rt-dev" SNOWBOARD_BUILD_TARGET=fuzzers \
    bash "$root/scripts/setup.sh" "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DSNOWBOARD_FUZZ=ON \
    -DSNOWBOARD_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SNOWBOARD_ASSETS="$root/assets"
# Targets that read files write them to a scratch folder; in memory, a synced save costs
# nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

run_target() {
    local target="$1"
    local work="$build_dir/runs/$target"
    local findings="$build_dir/findings/$target"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$findings"
    cp -r "$root/fuzz/corpus/$target/." "$work/corpus/" 2>/dev/null || true
    local seeds=("$work/corpus")
    if [ -d "$root/fuzz/regressions/$target" ]; then
        seeds+=("$root/fuzz/regressions/$target")
    fi
    local dict=()
    if [ -f "$root/fuzz/dict/$target.dict" ]; then
        dict=(-dict="$root/fuzz/dict/$target.dict")
    fi
    if "$build_dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" "${seeds[@]}" \
        >"$work/log" 2>&1; then
        echo "fuzz: $target: $(grep -a -E '^stat::number_of_executed_units' "$work/log" | awk '{print $2}') runs, no fault"
    else
        echo "fuzz: $target: FAULT; input in $findings, log $work/log"
        tail -n 40 "$work/log"
        return 1
    fi
}

failed=0
running=0
pids=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
    echo "fuzz: faults found"
    exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds} s each, no fault"
