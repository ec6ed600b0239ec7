#!/usr/bin/env bash
# Sourced by the other scripts. Sets root, build_dir and jobs, and gives them
# two steps:
#   install_packages run|check|test|bench|icons|windows|windows-test
#                                     installs the Debian packages that are
#                                     missing for that use: running the
#                                     program, the package build's tests, the
#                                     test command, the benchmarks, drawing
#                                     the icons, the Windows program and its
#                                     tests under Wine
#   configure [cmake arguments]       configures build/ (COULOMB_BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${COULOMB_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

# The packages are listed once, in debian/control, and installed the way
# Debian installs what a package build needs: apt-get build-dep, with the
# build profiles that say which run needs which (see debian/control). Its
# unmarked Build-Depends build the program (build-essential comes too); those
# marked <!nocheck> are what the package build's tests need besides; the
# project's own profiles pkg.zakon-kulona.* add what its other runs need. The
# package's Depends are what the program needs to run besides (the window's
# faces, Qt's own Russian), which every run on Linux installs too.

# The package's Depends, less what dpkg fills in itself (${...}).
runtime_packages() {
    awk '/^Package:/ { package = 1 }
         package && /^[^ #]/ { depends = /^Depends:/; sub(/^Depends:/, "") }
         package && depends && !/^#/ { print }' "$root/debian/control" |
        tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g' | grep -v -e '^$' -e '^\$'
}

# The build profiles of each use; "nocheck" leaves out the tests' packages.
profiles_for() {
    case $1 in
        run) echo nocheck ;;
        check) echo "" ;;
        test) echo pkg.zakon-kulona.desktop ;;
        bench) echo pkg.zakon-kulona.bench ;;
        icons) echo pkg.zakon-kulona.icons ;;
        windows) echo pkg.zakon-kulona.windows ;;
        windows-test) echo pkg.zakon-kulona.wine ;;
        *) return 1 ;;
    esac
}

install_packages() {
    local profiles
    if ! profiles=$(profiles_for "$1"); then
        echo "install_packages: run, check, test, bench, icons, windows or windows-test, not '$1'" >&2
        return 2
    fi
    local profile=()
    [ -z "$profiles" ] || profile=(-P "$profiles")
    local missing=() p build_deps= wanted=()
    # The Windows program needs nothing of the Linux program's run time.
    case $1 in windows*) ;; *) mapfile -t wanted < <(runtime_packages) ;; esac
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    # apt works out what the Build-Depends lack, as it would install them.
    local simulated=
    if ! simulated=$(apt-get build-dep -s -q "${profile[@]}" "$root/" 2>&1) || grep -q '^Inst ' <<<"$simulated"; then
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
