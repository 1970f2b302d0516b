#!/usr/bin/env bash
# Instructions per steady ride frame: RiderBench's fixed-step frame run under callgrind,
# counting only inside the measured frames, divided by their number. The count does not
# depend on machine load, so it is the figure to compare between runs. Bullet's own step
# inside it is printed beside, and the course pilot's (the bench's player, not the game's
# work).
# Usage: count-frame-instructions.sh [BUILD_DIR] (default build/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
# The benchmark's MEASURED_FRAMES.
frames=2000

if ! command -v valgrind >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends valgrind
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --toggle-collect='*MeasuredFrame*' \
    "$build_dir/bench/RiderBench" --benchmark_filter='BM_RiderFixedStepFrame' >"$work/bench.log" 2>"$work/valgrind.log"
total="$(callgrind_annotate "$work/callgrind.out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')"
if ! [[ "$total" =~ ^[0-9]+$ ]]; then
    echo "no instructions counted; the benchmark said:" >&2
    cat "$work/bench.log" >&2
    exit 1
fi
echo "$((total / frames)) instructions per steady ride frame ($total over $frames frames)"
# Bullet's own step (inclusive), the floor under the frame's figure. awk reads to the end:
# leaving early would stop the annotation by a broken pipe, which pipefail makes fatal.
bullet="$(callgrind_annotate --inclusive=yes "$work/callgrind.out" |
    awk '/btDiscreteDynamicsWorld::stepSimulation\(/ && !found { gsub(",", "", $1); print $1; found = 1 }')"
if [[ "$bullet" =~ ^[0-9]+$ ]]; then
    echo "$((bullet / frames)) of them in Bullet's own step (btDiscreteDynamicsWorld::stepSimulation)"
fi
pilot="$(callgrind_annotate --inclusive=yes "$work/callgrind.out" |
    awk '/CourseAutopilot::Poll\(/ && !found { gsub(",", "", $1); print $1; found = 1 }')"
if [[ "$pilot" =~ ^[0-9]+$ ]]; then
    echo "$((pilot / frames)) of them in the course pilot that plays the ride (CourseAutopilot::Poll)"
fi
