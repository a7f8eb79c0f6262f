#!/usr/bin/env bash
# Starts the window on a local demo database: installs what is missing, builds the program and its
# pictures (not the tests), creates and seeds the demo database on first use, writes KorvaNet.ini
# beside the program and launches a new notification of dengue (A90). Extra arguments replace the
# launch argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
step() { printf '\n==> %s\n' "$*"; }

step "Checking the packages the program needs (installing the missing ones)"
bash "$root/scripts/install-deps.sh" --demo

source "$root/scripts/compiler-cache.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    step "Configuring the build in $build (the program only; scripts/test.sh adds the tests)"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DKORVA_BUILD_BENCH=OFF "${compiler_cache_args[@]}" >/dev/null
fi
steps=$(ninja -C "$build" -n conclusao 2>/dev/null | grep -c '^\[' || true)
step "Building the program and its pictures ($steps steps on $(nproc) processors)"
# One line a step, so that the progress shows in a terminal and in a log alike.
NINJA_STATUS='[%f/%t %es] ' cmake --build "$build" --target conclusao -j "$(nproc)" | cat

socket_dir=/var/tmp/korva-demo-$(id -u)
port=5445
if [ -d "$socket_dir/data" ]; then
    step "Starting the demo database"
else
    step "Creating the demo database with its reference data (once; a minute or two)"
fi
bash "$root/tests/support/pg_cluster.sh" ensure "$socket_dir" "$port" "$root/db" korva_demo

program_dir=$build/app
bash "$root/scripts/write-profile.sh" "$program_dir/KorvaNet.ini" "$socket_dir" "$port" korva_demo

args=("$@")
[ ${#args[@]} -gt 0 ] || args=('X*APPEND+120-80#A90&&&@1')
step "Starting the window"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running under a virtual X server (xvfb-run)." >&2
    exec xvfb-run -a "$program_dir/conclusao" "${args[@]}"
fi
exec "$program_dir/conclusao" "${args[@]}"
