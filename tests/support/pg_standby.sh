#!/usr/bin/env bash
# A streaming standby of a private cluster (tests/support/pg_cluster.sh), made with pg_basebackup
# and listening on a Unix socket only. Usage:
#   pg_standby.sh start PRIMARY_SOCKET_DIR PRIMARY_PORT SOCKET_DIR PORT
#   pg_standby.sh promote SOCKET_DIR PORT   the standby becomes a primary
# pg_cluster.sh stop SOCKET_DIR PORT stops and removes it like any cluster.
set -euo pipefail
cmd=$1
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $cmd in
start)
    primary=$2 primary_port=$3 dir=$4 port=$5
    bash "$(dirname "$0")/pg_cluster.sh" stop "$dir" "$port"
    mkdir -p "$dir"
    if [ "$(id -u)" = 0 ]; then chown postgres: "$dir"; fi
    as_owner "$bindir/pg_basebackup" -h "$primary" -p "$primary_port" -U postgres \
        -D "$dir/data" -R -X stream -c fast >"$dir/basebackup.log" 2>&1 ||
        { cat "$dir/basebackup.log"; exit 1; }
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
        -o "-k $dir -p $port -c listen_addresses='' -c max_connections=200 -c fsync=off" start >/dev/null ||
        { cat "$dir/server.log"; exit 1; }
    ;;
promote)
    dir=$2
    as_owner "$bindir/pg_ctl" -D "$dir/data" -w promote >/dev/null
    ;;
*)
    echo "usage: $0 start PRIMARY_SOCKET_DIR PRIMARY_PORT SOCKET_DIR PORT | promote SOCKET_DIR PORT" >&2
    exit 2
    ;;
esac
