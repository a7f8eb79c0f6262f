#!/usr/bin/env bash
# A private PostgreSQL cluster on a Unix socket only, holding one database built from
# db/schema.sql and the seed. Usage:
#   pg_cluster.sh start SOCKET_DIR PORT DB_DIR [NAME]   a new cluster (the tests' template database)
#   pg_cluster.sh ensure SOCKET_DIR PORT DB_DIR [NAME]  keep an existing cluster, start it if needed
#   pg_cluster.sh stop SOCKET_DIR PORT
#   pg_cluster.sh halt SOCKET_DIR PORT                  stop the server only, keeping the cluster
#                                                       ("ensure" starts it again)
set -euo pipefail
cmd=$1 dir=$2 port=$3
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

# initdb refuses to run as root; the server account owns the cluster then.
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_cluster() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
}

running() {
    [ -f "$dir/data/postmaster.pid" ] && as_owner "$bindir/pg_ctl" -D "$dir/data" status >/dev/null 2>&1
}

# Throwaway test clusters trade durability for speed; a kept (demo) cluster does not.
# Each logged line names its database and SQLSTATE: a run can find the errors it caused.
options="-k $dir -p $port -c listen_addresses='' -c max_connections=200"
options+=" -c log_line_prefix='%m [%p] %d %e '"
[ "$cmd" = start ] && options+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"

start_server() {
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$options" \
        start >/dev/null || { cat "$dir/server.log"; exit 1; }
}

case $cmd in
ensure)
    if [ -d "$dir/data" ]; then
        running || start_server
        exit 0
    fi
    ;&
start)
    dbdir=$4
    name=${5:-korva_template}
    stop_cluster
    rm -rf "$dir"
    mkdir -p "$dir"
    if [ "$(id -u)" = 0 ]; then chown postgres: "$dir"; fi
    as_owner "$bindir/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 \
        >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log"; exit 1; }
    start_server
    bash "$dbdir/load.sh" "$dir" "$port" "$name"
    ;;
stop)
    stop_cluster
    rm -rf "$dir"
    ;;
halt)
    stop_cluster
    ;;
*)
    echo "usage: $0 start|ensure|stop|halt SOCKET_DIR PORT [DB_DIR [NAME]]" >&2
    exit 2
    ;;
esac
