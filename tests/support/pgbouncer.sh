#!/usr/bin/env bash
# A PgBouncer in transaction pooling mode in front of the private test cluster, with the stock
# settings otherwise, listening on a Unix socket in the cluster's socket folder. Usage:
#   pgbouncer.sh start SOCKET_DIR SERVER_PORT POOL_PORT
#   pgbouncer.sh stop SOCKET_DIR SERVER_PORT POOL_PORT
set -euo pipefail
cmd=$1 dir=$2 server_port=$3 pool_port=$4
conf=$dir/pgbouncer-$pool_port

# PgBouncer refuses to run as root; the server account runs it then.
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_pooler() {
    if [ -f "$conf/pgbouncer.pid" ]; then
        kill "$(cat "$conf/pgbouncer.pid")" 2>/dev/null || true
        for _ in $(seq 50); do
            [ -f "$conf/pgbouncer.pid" ] || break
            sleep 0.1
        done
    fi
    rm -rf "$conf"
}

case $cmd in
start)
    stop_pooler
    mkdir -p "$conf"
    echo '"postgres" ""' >"$conf/users.txt"
    cat >"$conf/pgbouncer.ini" <<INI
[databases]
* = host=$dir port=$server_port

[pgbouncer]
pool_mode = transaction
listen_addr =
listen_port = $pool_port
unix_socket_dir = $dir
auth_type = trust
auth_file = $conf/users.txt
logfile = $conf/pgbouncer.log
pidfile = $conf/pgbouncer.pid
INI
    if [ "$(id -u)" = 0 ]; then chown -R postgres: "$conf"; fi
    as_owner pgbouncer -d "$conf/pgbouncer.ini" || { cat "$conf/pgbouncer.log"; exit 1; }
    for _ in $(seq 50); do
        [ -S "$dir/.s.PGSQL.$pool_port" ] && exit 0
        sleep 0.1
    done
    cat "$conf/pgbouncer.log"
    exit 1
    ;;
stop)
    stop_pooler
    ;;
*)
    echo "usage: $0 start|stop SOCKET_DIR SERVER_PORT POOL_PORT" >&2
    exit 2
    ;;
esac
