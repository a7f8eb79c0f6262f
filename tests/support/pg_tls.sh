#!/usr/bin/env bash
# Private PostgreSQL servers for the tests of the connection's trust, on TCP at 127.0.0.1 with
# ports chosen free when they start. A test CA and the servers' certificates are made here with
# openssl:
#   verified    TLS with a certificate for localhost signed by the test CA
#   wrongname   TLS with a certificate of the same CA for another name
#   selfsigned  TLS with a self-signed certificate for localhost
#   plain       no TLS
# The servers that must be refused speak TLS 1.2 at most: there a record's type is visible on the
# wire, so a relay can tell the handshake from what follows it.
# Logins over TCP: scram-sha-256 only (hostssl on the TLS servers), but korva_clear, whose
# password the server asks for in clear. Every statement goes to NAME.log, as user@database.
# Databases: korva_tls on every server and korva_ddl on the verified one hold a backup table; the
# verified one also has korva_bare and korva_grants without one, and the role korva, as on an
# installation's server.
# Usage:
#   pg_tls.sh start DIR   writes DIR/ca.crt and DIR/ports (one "NAME PORT" line per server)
#   pg_tls.sh stop DIR
set -euo pipefail
cmd=$1 dir=$2
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
servers=(verified wrongname selfsigned plain)

as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_servers() {
    for name in "${servers[@]}"; do
        if [ -f "$dir/$name/data/postmaster.pid" ]; then
            as_owner "$bindir/pg_ctl" -D "$dir/$name/data" -m immediate -w stop >/dev/null 2>&1 &
        fi
    done
    wait
    rm -rf "$dir"
}

# A key and a certificate for NAME: signed by the test CA, or self-signed without one.
certificate() {
    local file=$1 name=$2 issuer=${3:-}
    local key=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$dir/$file.key")
    if [ -z "$issuer" ]; then
        openssl req -x509 "${key[@]}" -days 7 -subj "/CN=$name" \
            -addext "subjectAltName=DNS:$name" -out "$dir/$file.crt" 2>/dev/null
        return
    fi
    openssl req "${key[@]}" -subj "/CN=$name" -out "$dir/$file.csr" 2>/dev/null
    openssl x509 -req -in "$dir/$file.csr" -CA "$dir/$issuer.crt" -CAkey "$dir/$issuer.key" \
        -CAcreateserial -days 7 -extfile <(echo "subjectAltName=DNS:$name") \
        -out "$dir/$file.crt" 2>/dev/null
}

hba() {
    local kind=$1
    printf '%s\n' "local all postgres trust" \
        "$kind all korva_clear 127.0.0.1/32 password" \
        "$kind all all 127.0.0.1/32 scram-sha-256"
}

start_server() {
    local name=$1 options=$2 port
    for _ in $(seq 20); do
        port=$((20000 + RANDOM % 40000))
        if as_owner "$bindir/pg_ctl" -D "$dir/$name/data" -l "$dir/$name.log" -w \
            -o "-k $dir/$name -p $port -c listen_addresses=127.0.0.1 $options" start >/dev/null; then
            echo "$name $port" >>"$dir/ports"
            return
        fi
        grep -q "could not bind\|could not create any TCP" "$dir/$name.log" || break
    done
    cat "$dir/$name.log"
    exit 1
}

# Runs the statements of standard input on a server, as the superuser, through its socket.
superuser() {
    local name=$1
    as_owner psql -X -q -h "$dir/$name" -p "$(sed -n "s/^$name //p" "$dir/ports")" -U postgres \
        -d postgres -v ON_ERROR_STOP=1 >/dev/null
}

case $cmd in
start)
    stop_servers
    mkdir -p "$dir"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 7 \
        -subj "/CN=Korva test CA" -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -keyout "$dir/ca.key" -out "$dir/ca.crt" 2>/dev/null
    certificate verified localhost ca
    certificate wrongname elsewhere.invalid ca
    certificate selfsigned localhost
    hba hostssl >"$dir/tls.hba"
    hba host >"$dir/plain.hba"
    chmod 600 "$dir"/*.key
    if [ "$(id -u)" = 0 ]; then chown -R postgres: "$dir"; fi

    # One cluster made, copied for each server; small WAL segments keep the copies small.
    as_owner "$bindir/initdb" -D "$dir/verified/data" -A trust -U postgres -E UTF8 \
        --locale=C.UTF-8 --wal-segsize=1 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log"; exit 1; }
    for name in wrongname selfsigned plain; do
        as_owner mkdir -p "$dir/$name"
        as_owner cp -a "$dir/verified/data" "$dir/$name/"
    done

    common="-c fsync=off -c max_connections=20 -c shared_buffers=16MB"
    common+=" -c log_statement=all -c log_line_prefix='%u@%d '"
    tls="-c ssl=on -c hba_file=$dir/tls.hba"
    old_tls="$tls -c ssl_max_protocol_version=TLSv1.2"
    start_server verified "$common $tls -c ssl_cert_file=$dir/verified.crt -c ssl_key_file=$dir/verified.key" &
    start_server wrongname "$common $old_tls -c ssl_cert_file=$dir/wrongname.crt -c ssl_key_file=$dir/wrongname.key" &
    start_server selfsigned "$common $old_tls -c ssl_cert_file=$dir/selfsigned.crt -c ssl_key_file=$dir/selfsigned.key" &
    start_server plain "$common -c hba_file=$dir/plain.hba" &
    for _ in "${servers[@]}"; do
        wait -n || exit 1
    done

    for name in "${servers[@]}"; do
        superuser "$name" <<'SQL'
create role korva_tls login password 'senha-do-teste-tls';
create role korva_clear login password 'senha-em-claro';
create database korva_tls;
\c korva_tls
create table public.tb_backup (co_seq_backup numeric(10) primary key);
SQL
    done
    superuser verified <<'SQL'
create role korva nologin;
create database korva_ddl;
create database korva_bare;
create database korva_grants;
\c korva_ddl
create table public.tb_backup (co_seq_backup numeric(10) primary key);
SQL
    ;;
stop)
    stop_servers
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
