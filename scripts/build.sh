#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
source "$root/scripts/compiler-cache.sh"
# The tests and benchmarks are built here, also in a folder that scripts/demo.sh configured
# without them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DKORVA_BUILD_BENCH=ON "${compiler_cache_args[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
