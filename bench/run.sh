#!/usr/bin/env bash
# Builds the benchmarks, runs them on a private cluster loaded from db/, and removes the cluster.
# Usage: bench/run.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_data bench_print -j 2
socket=/tmp/korva-bench-$(id -u)-$$
port=5445
cluster() { bash "$root/tests/support/pg_cluster.sh" "$@"; }
trap 'cluster stop "$socket" "$port"' EXIT
cluster start "$socket" "$port" "$root/db" korva_bench
for bench in bench_data bench_print; do
    PGHOST=$socket PGPORT=$port PGDATABASE=korva_bench "$build/bench/$bench" "$@"
done
