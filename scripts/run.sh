#!/usr/bin/env bash
# Builds BrivantaPOS and starts it on its embedded database (Brivanta.db beside the program).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/entorno.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTA_TESTS=OFF -DBRIVANTA_BENCH=OFF
cmake --build build --target brivanta
exec build/brivanta "$@"
