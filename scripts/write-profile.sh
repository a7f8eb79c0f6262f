#!/usr/bin/env bash
# Writes a connection profile (KorvaNet.ini) for a server reached through HOST (a socket folder
# or a host name). Usage: write-profile.sh FILE HOST PORT DATABASE [LOGIN]
# LOGIN: the login the program uses (postgres when not given).
set -euo pipefail
file=$1 host=$2 port=$3 database=$4 login=${5:-postgres}
cat >"$file" <<INI
[CONEXAO]
Hostname=$host
Database=$database
Drivername=POSTGRESQL
Username=$login
Port=$port

[POSTGRESQL Conversao]
fmt_Date=dd/mm/yyyy
To_DateTime=to_date('#1','DD/MM/YYYY')
INI
