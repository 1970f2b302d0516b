#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds incrementally. Usage: setup.sh BUILD_DIR [cmake options...]
# SNOWBOARD_JOBS caps the parallel compile jobs (default: all cores).
# SNOWBOARD_EXTRA_PACKAGES names more packages for this build (the fuzz build's clang);
# SNOWBOARD_BUILD_TARGET builds one target instead of all.
set -euo pipefail

PACKAGES=(
    g++ cmake ninja-build ccache pkg-config
    libglm-dev nlohmann-json3-dev libpugixml-dev
    libssl-dev openssl libsqlite3-dev libcurl4-openssl-dev
    libgtest-dev libbenchmark-dev libbullet-dev libcli11-dev
    libidn2-dev libicu-dev
    libfreetype-dev fonts-dejavu-core fonts-wqy-microhei
)
read -r -a extra_packages <<< "${SNOWBOARD_EXTRA_PACKAGES:-}"
PACKAGES+=("${extra_packages[@]}")

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja "${launcher[@]}" "$@"
fi
target=()
if [ -n "${SNOWBOARD_BUILD_TARGET:-}" ]; then
    target=(--target "$SNOWBOARD_BUILD_TARGET")
fi
cmake --build "$build_dir" --parallel "${SNOWBOARD_JOBS:-$(nproc)}" "${target[@]}"
