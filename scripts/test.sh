#!/usr/bin/env bash
# Builds BrivantaPOS with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, the
# data-access tests on SQLite and on a local PostgreSQL server started for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/entorno.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVANTA_SANITIZE=ON
cmake --build build-test

export QT_QPA_PLATFORM=offscreen
# The leak check does not follow thread-local blocks of libraries loaded at run time (the PostgreSQL
# driver's Kerberos library): where their bookkeeping goes stale it crashes at exit after every test
# passed, depending only on how the program happens to be laid out.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ -z "${BRIVANTA_TEST_PG:-}" ]; then
  carpeta_pg=$(mktemp -d /tmp/brivanta-pg.XXXXXX)
  trap 'scripts/pg-local.sh stop "$carpeta_pg"' EXIT
  BRIVANTA_TEST_PG=$(scripts/pg-local.sh start "$carpeta_pg")
  export BRIVANTA_TEST_PG
fi
echo "PostgreSQL de pruebas: $BRIVANTA_TEST_PG"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
