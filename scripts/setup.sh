#!/usr/bin/env bash
# Installs the Debian packages the program needs that are not there yet, then
# configures and builds it in build/. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${COULOMB_BUILD_DIR:-$root/build}

packages=(qt6-base-dev cmake g++ make libbenchmark-dev fonts-liberation2 fonts-dejavu-core qt6-translations-l10n xvfb xauth desktop-file-utils dpkg-dev file xdotool python3
          # the accessibility tests: Qt's platform headers, a D-Bus session, the AT-SPI bus and its Python bindings
          qt6-base-private-dev dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
          # the screen-reader test: Orca with its AT-SPI bindings, a window manager, xprop
          orca python3-pyatspi openbox x11-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$jobs"
