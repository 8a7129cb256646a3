#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server on 127.0.0.1 in a temporary folder and prints its URI.
# Usage: scripts/pg-local.sh start FOLDER | scripts/pg-local.sh stop FOLDER
set -euo pipefail
accion=$1
carpeta=$2
puerto=${BRIVANTA_PG_PORT:-55432}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL no está instalado" >&2; exit 1; }
como_pg=()
if [ "$(id -u)" -eq 0 ]; then como_pg=(runuser -u postgres --); fi
case "$accion" in
  start)
    mkdir -p "$carpeta"
    [ "$(id -u)" -eq 0 ] && chown postgres "$carpeta"
    "${como_pg[@]}" "$bin/initdb" -D "$carpeta/datos" -U brivanta --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
    "${como_pg[@]}" "$bin/pg_ctl" -D "$carpeta/datos" -l "$carpeta/servidor.log" -w \
        -o "-p $puerto -k $carpeta -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null
    "$bin/psql" -h 127.0.0.1 -p "$puerto" -U brivanta -d postgres -qc "CREATE DATABASE brivanta_test" >/dev/null
    echo "postgresql://brivanta@127.0.0.1:$puerto/brivanta_test"
    ;;
  stop)
    "${como_pg[@]}" "$bin/pg_ctl" -D "$carpeta/datos" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$carpeta"
    ;;
esac
