#!/usr/bin/env bash
# The load benchmark in one command: builds bench_load, makes a private cluster from db/ holding
# the namesakes of bench/load.sql, puts PgBouncer in front of it (transaction pooling, its stock
# settings otherwise), has K windows save M notifications each at once, and removes both servers.
# Usage: bench/load.sh [--windows K] [--saves M] [--namesakes N] [--direct] [BUILD_DIR]
#   --direct   the windows connect to the server itself, to see what the pooler adds
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=50 saves=10 namesakes=5000 direct=0 build=$root/build-bench
while [ $# -gt 0 ]; do
    case $1 in
    --windows) windows=$2; shift 2 ;;
    --saves) saves=$2; shift 2 ;;
    --namesakes) namesakes=$2; shift 2 ;;
    --direct) direct=1; shift ;;
    *) build=$1; shift ;;
    esac
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_load -j 2

dir=/tmp/korva-load-$(id -u)-$$
port=5447
bouncer=6447
name=korva_load
cluster() { bash "$root/tests/support/pg_cluster.sh" "$@"; }
stop_all() {
    bash "$root/tests/support/pgbouncer.sh" stop "$dir" "$port" "$bouncer"
    cluster stop "$dir" "$port"
}
trap stop_all EXIT

cluster start "$dir" "$port" "$root/db" "$name"
psql -X -q -h "$dir" -p "$port" -U postgres -d "$name" -v namesakes="$namesakes" \
    -f "$root/bench/load.sql"
# Loaded fast; the saves commit to disk as an installation's do.
cluster halt "$dir" "$port"
cluster ensure "$dir" "$port" "$root/db" "$name"

if [ "$direct" = 1 ]; then
    echo "connecting to the server itself, without PgBouncer"
else
    # The stock settings (pool size 20, 100 clients at most) but for the pool mode, as the tests'
    # pooled run has it.
    bash "$root/tests/support/pgbouncer.sh" start "$dir" "$port" "$bouncer"
    echo "through PgBouncer $(pgbouncer --version | head -n 1 | awk '{print $2}'), transaction pooling"
    port=$bouncer
fi
PGHOST=$dir PGPORT=$port PGDATABASE=$name "$build/bench/bench_load" \
    --windows "$windows" --saves "$saves"
