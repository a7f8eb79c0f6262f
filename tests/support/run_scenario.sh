#!/usr/bin/env bash
# Runs one scenario file through the program on a fresh copy of the template database of the
# private test cluster. Usage: run_scenario.sh SOCKET_DIR PORT PROGRAM SCENARIO [PROGRAM_PORT [LOGIN]]
# PROGRAM_PORT: the program connects there instead (a pooler in front of the cluster).
# LOGIN: the program logs in as this member of the desktops' role (db/roles.sql) instead of the
# superuser, on a copy of the template prepared for it (tests/support/pg_roles.sh), with the
# script's grants on the copy's database itself; a statement the server refuses for want of
# privilege fails the run.
set -euo pipefail
host=$1 port=$2 program=$3 scenario=$4 program_port=${5:-$2} login=${6:-}
name="korva_scn_$$_${RANDOM}"
work=$(mktemp -d)
psql() { command psql -X -q -h "$host" -p "$port" -U postgres -v ON_ERROR_STOP=1 "$@"; }
cleanup() {
    psql -d postgres -c "drop database if exists $name with (force)" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$login" ]; then
    psql -d postgres -c "create database $name template korva_template" >/dev/null
else
    psql -d postgres -c "create database $name template korva_roles_template" >/dev/null
    psql -d "$name" -f "$(dirname "$0")/../../db/roles.sql" >/dev/null
fi
bash "$(dirname "$0")/../../scripts/write-profile.sh" "$work/KorvaNet.ini" "$host" "$program_port" "$name" "${login:-postgres}"
# Files a scenario exports land in the work folder, removed with it.
cd "$work"
status=0
QT_QPA_PLATFORM=offscreen "$program" --script "$scenario" --ini "$work/KorvaNet.ini" || status=$?
# The server logs each error with its database and SQLSTATE (tests/support/pg_cluster.sh).
if [ -n "$login" ] && grep " $name 42501 " "$host/server.log"; then
    echo "the login $login lacks a privilege the program used (db/roles.sql)" >&2
    status=1
fi
exit $status
