#!/usr/bin/env bash
# Runs one scenario file through the program on a fresh copy of the template database of the
# private test cluster. Usage: run_scenario.sh SOCKET_DIR PORT PROGRAM SCENARIO [PROGRAM_PORT]
# PROGRAM_PORT: the program connects there instead (a pooler in front of the cluster).
set -euo pipefail
host=$1 port=$2 program=$3 scenario=$4 program_port=${5:-$2}
name="korva_scn_$$_${RANDOM}"
work=$(mktemp -d)
psql() { command psql -X -q -h "$host" -p "$port" -U postgres -v ON_ERROR_STOP=1 "$@"; }
cleanup() {
    psql -d postgres -c "drop database if exists $name with (force)" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
psql -d postgres -c "create database $name template korva_template" >/dev/null
bash "$(dirname "$0")/../../scripts/write-profile.sh" "$work/KorvaNet.ini" "$host" "$program_port" "$name"
# Files a scenario exports land in the work folder, removed with it.
cd "$work"
QT_QPA_PLATFORM=offscreen "$program" --script "$scenario" --ini "$work/KorvaNet.ini"
