#!/usr/bin/env bash
# Starts the window on a local demo database: installs what is missing, builds, creates and seeds
# the demo database on first use, writes KorvaNet.ini beside the program and launches a new
# notification of dengue (A90). Extra arguments replace the launch argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

socket_dir=/var/tmp/korva-demo-$(id -u)
port=5445
bash "$root/tests/support/pg_cluster.sh" ensure "$socket_dir" "$port" "$root/db" korva_demo

program_dir=$build/app
bash "$root/scripts/write-profile.sh" "$program_dir/KorvaNet.ini" "$socket_dir" "$port" korva_demo

args=("$@")
[ ${#args[@]} -gt 0 ] || args=('X*APPEND+120-80#A90&&&@1')
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running under a virtual X server (xvfb-run)." >&2
    exec xvfb-run -a "$program_dir/conclusao" "${args[@]}"
fi
exec "$program_dir/conclusao" "${args[@]}"
