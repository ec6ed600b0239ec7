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

# The packages are listed once, in debian/control. Its Build-Depends build
# the program (apt-get build-dep, which brings build-essential too); those
# marked <!nocheck> are for the tests alone. The package's Depends are what
# the program needs to run besides (the window's faces, Qt's own Russian),
# which run.sh installs too. The benchmarks need Google Benchmark besides, an X
# server of their own for the window's cases (xvfb, xauth), valgrind for
# counting instructions, and python3 for their table.
bench_packages=(libbenchmark-dev xvfb xauth valgrind python3)

# The package's Depends, less what dpkg fills in itself (${...}).
runtime_packages() {
    awk '/^Package:/ { package = 1 }
         package && /^[^ #]/ { depends = /^Depends:/; sub(/^Depends:/, "") }
         package && depends && !/^#/ { print }' "$root/debian/control" |
        tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g' | grep -v -e '^$' -e '^\$'
}

# The Windows program (scripts/windows.sh): the MinGW-w64 compiler, Ninja,
# Debian's NSIS for the installer, Qt's Russian texts, the Liberation faces
# that the program ships, and the host's Qt translation tools for the
# program's own; scripts/mingw-qt.sh adds what the cross-build of Qt needs.
# Its tests under Wine besides: Wine (64-bit) with its own fonts (Tahoma, MS
# Sans Serif), Xvfb and xdotool for the real window, python3 with
# python3-xlib, and python3-pefile for the installer's icons.
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build nsis cmake qt6-base-dev qt6-base-dev-tools
                  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-liberation2)
windows_test_packages=(wine wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool x11-utils python3 python3-xlib
                       python3-pefile)

install_packages() {
    local profile=(-P nocheck) wanted=()
    case $1 in
        run) ;;
        bench) wanted+=("${bench_packages[@]}") ;;
        test) profile=() ;;
        # The Windows program is built and tested from its own lists alone.
        windows) profile=(); wanted=("${windows_packages[@]}") ;;
        windows-test) profile=(); wanted=("${windows_test_packages[@]}") ;;
        *) echo "install_packages: run, bench, test, windows or windows-test, not '$1'" >&2; return 2 ;;
    esac
    local missing=() p build_deps=
    local own_lists=
    case $1 in windows*) own_lists=1 ;; esac
    [ -n "$own_lists" ] || mapfile -t -O ${#wanted[@]} wanted < <(runtime_packages)
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    # apt works out what the Build-Depends lack, as it would install them.
    local simulated=
    if [ -z "$own_lists" ] && { ! simulated=$(apt-get build-dep -s -q "${profile[@]}" "$root/" 2>&1) ||
                                 grep -q '^Inst ' <<<"$simulated"; }; then
        build_deps="$root/"
    fi
    [ ${#missing[@]} -gt 0 ] || [ -n "$build_deps" ] || return 0
    echo "Installing: ${missing[*]}${build_deps:+ and the build dependencies of debian/control${profile[*]:+ (${profile[*]})}}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)
    [ -z "$build_deps" ] || "${apt[@]}" build-dep "${profile[@]}" "$build_deps"
    [ ${#missing[@]} -eq 0 ] || "${apt[@]}" install "${missing[@]}"
}

configure() {
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}
