#!/usr/bin/env bash
# The national benchmark in one command: builds bench_national, makes a private cluster holding
# db/schema.sql, db/seed.sql and a national-size data set (bench/national.sql), runs the
# benchmark on it and stops the server. The cluster is kept for the next run of the same scale.
# Usage: bench/national.sh [--scale S] [--fresh] [--generate-only] [BUILD_DIR]
#   --scale S        every count times S (default 1: 1M notifications, 2M localities...)
#   --fresh          generate the data again
#   --generate-only  make the cluster and stop there
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scale=1 fresh=0 run=1 build=$root/build-bench
while [ $# -gt 0 ]; do
    case $1 in
    --scale) scale=$2; shift 2 ;;
    --fresh) fresh=1; shift ;;
    --generate-only) run=0; shift ;;
    *) build=$1; shift ;;
    esac
done
dir=$build/national-$scale
port=5446
name=korva_national
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

if [ "$run" = 1 ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target bench_national -j 2
fi

mkdir -p "$build"
trap 'as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true' EXIT
if [ "$fresh" = 1 ] || [ ! -f "$dir/generated" ]; then
    bash "$root/tests/support/pg_cluster.sh" start "$dir" "$port" "$root/db" "$name"
    echo "generating the national data set at scale $scale..."
    time psql -X -q -h "$dir" -p "$port" -U postgres -d "$name" -v scale="$scale" \
        -f "$root/bench/national.sql"
    touch "$dir/generated"
else
    bash "$root/tests/support/pg_cluster.sh" ensure "$dir" "$port" "$root/db" "$name"
fi

if [ "$run" = 1 ]; then
    PGHOST=$dir PGPORT=$port PGDATABASE=$name "$build/bench/bench_national"
fi
