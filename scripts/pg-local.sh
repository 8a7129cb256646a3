#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server on 127.0.0.1 in a temporary folder and prints its URI.
# Usage: scripts/pg-local.sh start FOLDER | scripts/pg-local.sh stop FOLDER
# The port is BRIVANTA_PG_PORT when set; otherwise the first free one from 55432 on.
set -euo pipefail
accion=$1
carpeta=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL no está instalado" >&2; exit 1; }
como_pg=()
if [ "$(id -u)" -eq 0 ]; then como_pg=(runuser -u postgres --); fi

puerto_ocupado() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

arrancar() { # port: 0 started, 1 port taken, 2 other failure (log printed)
  local puerto=$1
  if "${como_pg[@]}" "$bin/pg_ctl" -D "$carpeta/datos" -l "$carpeta/servidor.log" -w \
      -o "-p $puerto -k $carpeta -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
      start >/dev/null; then
    return 0
  fi
  if grep -qi "already in use\|could not bind\|could not create any TCP/IP sockets" "$carpeta/servidor.log" 2>/dev/null; then
    return 1
  fi
  echo "El servidor PostgreSQL de pruebas no arrancó; su registro:" >&2
  cat "$carpeta/servidor.log" >&2 2>/dev/null || true
  return 2
}

case "$accion" in
  start)
    mkdir -p "$carpeta"
    [ "$(id -u)" -eq 0 ] && chown postgres "$carpeta"
    "${como_pg[@]}" "$bin/initdb" -D "$carpeta/datos" -U brivanta --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
    if [ -n "${BRIVANTA_PG_PORT:-}" ]; then candidatos=("$BRIVANTA_PG_PORT"); else candidatos=($(seq 55432 55531)); fi
    puerto=
    for p in "${candidatos[@]}"; do
      if [ ${#candidatos[@]} -gt 1 ] && puerto_ocupado "$p"; then continue; fi
      set +e; arrancar "$p"; r=$?; set -e
      if [ $r -eq 0 ]; then puerto=$p; break; fi
      if [ $r -eq 2 ]; then exit 1; fi
      if [ ${#candidatos[@]} -eq 1 ]; then
        echo "El puerto $p de PostgreSQL está ocupado; su registro:" >&2
        cat "$carpeta/servidor.log" >&2
        exit 1
      fi
    done
    [ -n "$puerto" ] || { echo "No hay un puerto libre para PostgreSQL entre 55432 y 55531" >&2; exit 1; }
    "$bin/psql" -h 127.0.0.1 -p "$puerto" -U brivanta -d postgres -qc "CREATE DATABASE brivanta_test" >/dev/null
    echo "postgresql://brivanta@127.0.0.1:$puerto/brivanta_test"
    ;;
  stop)
    "${como_pg[@]}" "$bin/pg_ctl" -D "$carpeta/datos" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$carpeta"
    ;;
esac
