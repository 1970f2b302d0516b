#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it under the
# project's .clang-format; with --fix, formats them instead. Installs clang-format
# when missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! command -v clang-format >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends clang-format
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/format-check.$$; then
    grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: error' /tmp/format-check.$$ | cut -d: -f1 | sort -u |
        sed 's/^/not formatted: /'
    rm -f /tmp/format-check.$$
    echo "run: bash scripts/format-check.sh --fix"
    exit 1
fi
rm -f /tmp/format-check.$$
echo "format check: ${#files[@]} files formatted"
