#!/usr/bin/env bash
# Sets up, builds the game's program (not the tests) and runs it headless. Extra
# arguments go to `snowboard` (see `snowboard --help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SNOWBOARD_BUILD_TARGET=snowboard bash "$root/scripts/setup.sh" "$root/build" >&2
exec "$root/build/apps/snowboard/snowboard" "$@"
