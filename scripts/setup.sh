#!/usr/bin/env bash
# Sourced by the other scripts. Sets root, build_dir and jobs, and gives them
# two steps:
#   install_packages run|bench|test|windows|windows-test
#                                     installs the Debian packages that are
#                                     missing for that use
#   configure [cmake arguments]       configures build/ (COULOMB_BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${COULOMB_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

# Running the program: the toolkit and the tools that build it (Qt SVG for
# the icon, libxcb, through which the window hears a window manager's close
# itself), the font faces of the layout, and Qt's own texts in Russian.
run_packages=(qt6-base-dev qt6-svg-dev cmake g++ make fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
              libxcb1-dev)
# The benchmarks besides: Google Benchmark, and python3 for their table.
bench_packages=(libbenchmark-dev python3)
# The tests besides: Google Benchmark (the test command builds the benchmarks
# too), the real window under Xvfb (xvfb, xauth, xdotool, python3, and
# openbox for a window manager's close), the package checks (the manual page,
# the Debian package build (debhelper brings dpkg-dev), its linter, the
# desktop-entry, AppStream and licence checkers), the accessibility tests:
# Qt's platform headers, a D-Bus session, the AT-SPI bus and its Python
# bindings, and the screen-reader test: Orca with its AT-SPI bindings, the
# openbox window manager and xprop (x11-utils).
test_packages=(libbenchmark-dev xvfb xauth xdotool python3
               help2man debhelper lintian desktop-file-utils appstream reuse
               qt6-base-private-dev dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
               orca python3-pyatspi openbox x11-utils)

# The Windows program (scripts/windows.sh): the MinGW-w64 compiler, Ninja,
# Debian's NSIS for the installer, and Qt's Russian texts; scripts/mingw-qt.sh
# adds what the cross-build of Qt needs. Its tests under Wine besides: Wine
# (64-bit) with its own fonts (Tahoma, MS Sans Serif) and the Liberation
# faces, Xvfb and xdotool for the real window, python3.
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build nsis cmake qt6-base-dev qt6-base-dev-tools
                  qt6-translations-l10n)
windows_test_packages=(wine wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool x11-utils python3)

install_packages() {
    local wanted=("${run_packages[@]}")
    case $1 in
        run) ;;
        bench) wanted+=("${bench_packages[@]}") ;;
        test) wanted+=("${test_packages[@]}") ;;
        windows) wanted=("${windows_packages[@]}") ;;
        windows-test) wanted=("${windows_test_packages[@]}") ;;
        *) echo "install_packages: run, bench, test, windows or windows-test, not '$1'" >&2; return 2 ;;
    esac
    local missing=() p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure() {
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}
