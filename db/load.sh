#!/usr/bin/env bash
# Creates database NAME on the server at HOST:PORT (user postgres) and loads the schema and the
# seed into it. Usage: load.sh HOST PORT NAME
set -euo pipefail
host=$1 port=$2 name=$3
cd "$(dirname "$0")"
psql() { command psql -X -q -h "$host" -p "$port" -U postgres -v ON_ERROR_STOP=1 "$@"; }
psql -d postgres -c "create database $name encoding 'UTF8' template template0" >/dev/null
psql -d "$name" -f schema.sql >/dev/null
psql -d "$name" -f seed.sql >/dev/null
