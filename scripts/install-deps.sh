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
          postgresql locales)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  if ! dpkg-query -W -f='${Status}' postgresql-common 2>/dev/null | grep -q "install ok installed"; then
    # postgresql-common reads this before creating the "main" cluster of a newly installed server.
    "${como_root[@]}" mkdir -p /etc/postgresql-common/createcluster.d
    echo "create_main_cluster = false" |
      "${como_root[@]}" tee /etc/postgresql-common/createcluster.d/brivanta.conf >/dev/null
  fi
  "${como_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# The connection's messages are tested on a machine in Spanish as well as in C: the Colombian
# Spanish locale is generated when the machine lacks it.
if ! locale -a 2>/dev/null | grep -qix 'es_CO\.utf-\?8'; then
  echo "Generando la configuración regional es_CO.UTF-8"
  if grep -q '^# *es_CO\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    "${como_root[@]}" sed -i 's/^# *\(es_CO\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^es_CO\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "es_CO.UTF-8 UTF-8" | "${como_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${como_root[@]}" /usr/sbin/locale-gen >/dev/null
fi
