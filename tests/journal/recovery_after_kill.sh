#!/usr/bin/env bash
# A record typed up to the address survives a SIGKILL of the real process: the next start with the
# same journal folder offers it back, yes brings every value back, the save stores it once and the
# draft is gone. Usage: recovery_after_kill.sh SOCKET_DIR PORT PROGRAM
set -euo pipefail
host=$1 port=$2 program=$3
here=$(cd "$(dirname "$0")" && pwd)
name="korva_journal_$$_${RANDOM}"
work=$(mktemp -d)
psql() { command psql -X -q -h "$host" -p "$port" -U postgres -v ON_ERROR_STOP=1 "$@"; }
typing=
cleanup() {
    [ -n "$typing" ] && kill -KILL "$typing" 2>/dev/null || true
    psql -d postgres -c "drop database if exists $name with (force)" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- typing run:" >&2
    cat "$work/typing.out" >&2 || true
    exit 1
}
psql -d postgres -c "create database $name template korva_template" >/dev/null
bash "$here/../../scripts/write-profile.sh" "$work/KorvaNet.ini" "$host" "$port" "$name"
journal=$work/journal
draft=$journal/draft-A90.json
cd "$work"
run() {
    QT_QPA_PLATFORM=offscreen "$program" --script "$1" --ini "$work/KorvaNet.ini" --journal "$journal"
}

# Started directly, so that the kill reaches the program itself.
QT_QPA_PLATFORM=offscreen "$program" --script "$here/typing.scn" --ini "$work/KorvaNet.ini" \
    --journal "$journal" >"$work/typing.out" 2>&1 &
typing=$!
# Every field has been left once the scenario's last line waits on the server.
sleeping=0
for _ in $(seq 1 600); do
    kill -0 "$typing" 2>/dev/null || fail "the typing run ended before it was killed"
    sleeping=$(psql -d "$name" -Atc "select count(*) from pg_stat_activity
        where datname = current_database() and query like 'select pg_sleep%'
          and pid <> pg_backend_pid()")
    [ "$sleeping" = 1 ] && break
    sleep 0.1
done
[ "$sleeping" = 1 ] || fail "the typing run never reached its wait"
kill -KILL "$typing"
wait "$typing" 2>/dev/null || true
typing=

[ -f "$draft" ] || fail "no draft left by the killed run"
[ "$(stat -c %a "$draft")" = 600 ] || fail "the draft is readable by others: $(stat -c %a "$draft")"
for clear in MARIA 'ANA DAS' 'CASA 3'; do
    ! grep -q "$clear" "$draft" || fail "the draft holds '$clear' in clear"
done

run "$here/recover.scn" || fail "the recovery run failed"
[ ! -e "$draft" ] || fail "the draft outlived the save"
