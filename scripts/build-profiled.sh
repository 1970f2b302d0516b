#!/usr/bin/env bash
# Builds the game and the benchmarks optimised by a profile of the game's own play: an
# instrumented game rides every track, plays the main session and every UI plan, and the scene
# and scaling benchmarks run their object scenes briefly, then everything is built again using
# what it recorded. Both stages optimise across the whole program
# (link-time optimisation), so the profile's hot paths are inlined across libraries too.
# The benchmarks' figures for a shipped build are measured on it (bench/README.md).
# Outputs are the same as the plain build's.
# Usage: build-profiled.sh [BUILD_DIR [cmake options...]] (default build-profiled/). The options
# reach the first configure and stay in the cache for the second, e.g.
# -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" for no debug information.
# SNOWBOARD_JOBS caps the parallel compile jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build-profiled}"
shift || true
# Compiled directly: a cached object could have been built by another profile.
no_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)

# Always from scratch, so no object or profile of an earlier source survives.
rm -rf "$build_dir"
SNOWBOARD_BUILD_TARGET=snowboard bash "$root/scripts/setup.sh" "$build_dir" "${no_launcher[@]}" -DSNOWBOARD_PGO=GENERATE \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON "$@"
# The game never holds a scene of a thousand plain objects, which the benchmarks time.
cmake --build "$build_dir" --parallel "${SNOWBOARD_JOBS:-$(nproc)}" --target SceneBench ScalingBench

game="$build_dir/apps/snowboard/snowboard"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Runs a training command, its output kept for when it fails.
record() {
    local name="$1"
    shift
    if ! "$@" >"$work/$name.log" 2>&1; then
        cat "$work/$name.log" >&2
        exit 1
    fi
}
train() {
    record "$1" "$game" "${@:2}" --data "$work/$1"
}
train ride ride all
train play play
# The menus' popups fit their labels and hit-test their buttons, as the UI benchmarks do.
for plan in "$root"/assets/UiPlans/*.json; do
    train "ui-$(basename "$plan" .json)" ui "UiPlans/$(basename "$plan")"
done
# Objects that update every frame, a template instantiated, and boxes at rest under a
# rolling ball; a short run of each is enough for the profile.
record scene-bench "$build_dir/bench/SceneBench" --benchmark_min_time=0.05
record scaling-bench "$build_dir/bench/ScalingBench" --benchmark_filter=Objects --benchmark_min_time=0.05

cmake -S "$root" -B "$build_dir" -DSNOWBOARD_PGO=USE >/dev/null
benches=()
for source in "$root"/bench/*.cpp; do
    benches+=("$(basename "$source" .cpp)")
done
cmake --build "$build_dir" --parallel "${SNOWBOARD_JOBS:-$(nproc)}" --target snowboard "${benches[@]}"
echo "profile-guided build in $build_dir"
