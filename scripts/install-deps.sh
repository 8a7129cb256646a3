#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail
paquetes=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev qt6-charts-dev
          libxlsxwriter-dev zlib1g-dev libgtest-dev libbenchmark-dev fonts-liberation xvfb
          postgresql)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltan[*]}"
como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)
"${como_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
