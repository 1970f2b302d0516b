#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Extra arguments go to `snowboard`
# (see `snowboard --help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" "$root/build" >&2
exec "$root/build/apps/snowboard/snowboard" "$@"
