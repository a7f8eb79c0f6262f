#!/usr/bin/env bash
# Prepares the private test cluster for runs as a person's login in the desktops' role
# (db/roles.sql), the way an administrator prepares a database: the template korva_roles_template,
# whose backup table the program created at a first start as the owner, with the role's grants,
# and the login korva_digitador, a member of the role. Usage: pg_roles.sh SOCKET_DIR PORT PROGRAM
set -euo pipefail
host=$1 port=$2 program=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
template=korva_roles_template
psql() { command psql -X -q -h "$host" -p "$port" -U postgres -v ON_ERROR_STOP=1 "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

psql -d postgres -c "drop database if exists $template" -c "create database $template template korva_template"
bash "$root/scripts/write-profile.sh" "$work/KorvaNet.ini" "$host" "$port" "$template"
echo launch >"$work/start.scn"
QT_QPA_PLATFORM=offscreen "$program" --script "$work/start.scn" --ini "$work/KorvaNet.ini" >/dev/null
psql -d "$template" -f "$root/db/roles.sql" >/dev/null
psql -d postgres >/dev/null <<'SQL'
do $$
begin
    if not exists (select from pg_catalog.pg_roles where rolname = 'korva_digitador') then
        create role korva_digitador login in role korva_desktop;
    end if;
end
$$;
SQL
