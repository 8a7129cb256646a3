#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
# PostgreSQL comes only for its programs: the tests start a server of their own in a temporary
# folder, so no permanent system cluster is created when the package is installed here.
set -euo pipefail
paquetes=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev
          qt6-charts-dev libqt6opengl6-dev
          libxlsxwriter-dev libzip-dev libgtest-dev libbenchmark-dev libpq-dev
          fonts-liberation fonts-dejavu-core poppler-utils
          postgresql)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltan[*]}"
como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)
if ! dpkg-query -W -f='${Status}' postgresql-common 2>/dev/null | grep -q "install ok installed"; then
  # postgresql-common reads this before creating the "main" cluster of a newly installed server.
  "${como_root[@]}" mkdir -p /etc/postgresql-common/createcluster.d
  echo "create_main_cluster = false" |
    "${como_root[@]}" tee /etc/postgresql-common/createcluster.d/brivanta.conf >/dev/null
fi
"${como_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
