#!/usr/bin/env bash
# Sourced by the other scripts. Sets root, build_dir and jobs (COULOMB_JOBS,
# or every core), and gives them these steps:
#   install_packages run|check|test|bench|icons|windows|windows-test
#                                     installs the Debian packages that are
#                                     missing for that use: running the
#                                     program, the package build's tests, the
#                                     test command, the benchmarks, drawing
#                                     the icons, the Windows program and its
#                                     tests under Wine
#   install_debs PACKAGE...           installs those of the PACKAGEs missing
#   add_sway_user                     as root, makes sure there is a user to
#                                     run the Wayland tests' compositor as
#   add_debian_sources                an apt deb-src entry, where none is
#   make_qt_cache FOLDER              the folder that holds Qt for Windows
#                                     (scripts/mingw-qt.sh names it), ours
#   configure [cmake arguments]       configures build/ (COULOMB_BUILD_DIR)
#
# These are the only changes the project's scripts make to the machine
# outside the clone, and each is printed ("setup: ...") as it is made. Run
# as root, or as a user with sudo.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${COULOMB_BUILD_DIR:-$root/build}
jobs=${COULOMB_JOBS:-$(nproc 2>/dev/null || echo 2)}

# What changes the machine runs as root.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
setup_note() { echo "setup: $*" >&2; }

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
    setup_note "installing with apt-get: ${missing[*]}${build_deps:+ and the build dependencies of debian/control${profile[*]:+ (${profile[*]})}}"
    "${as_root[@]}" apt-get update -q
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)
    [ -z "$build_deps" ] || "${apt[@]}" build-dep "${profile[@]}" "$build_deps"
    [ ${#missing[@]} -eq 0 ] || "${apt[@]}" install "${missing[@]}"
}

install_debs() {
    local missing=() p
    for p; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    setup_note "installing with apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# sway refuses to run as root, so the Wayland tests run it as "nobody", or
# where there is no such user, as a system user of ours without a home or a
# shell (tests/desktop/session.py looks for the same two).
sway_user=coulomb-wayland
add_sway_user() {
    [ "$(id -u)" -eq 0 ] || return 0
    ! id -u nobody >/dev/null 2>&1 || return 0
    ! id -u "$sway_user" >/dev/null 2>&1 || return 0
    setup_note "adding the system user $sway_user to run the Wayland tests' compositor as"
    useradd --system --no-create-home --shell /usr/sbin/nologin "$sway_user"
}

# The source of Debian's own Qt, which scripts/mingw-qt.sh cross-builds for
# Windows: a deb-src entry beside the deb one (same archive, same signing
# key) if none is there yet.
debian_sources=/etc/apt/sources.list.d/debian-src.sources
add_debian_sources() {
    ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ || return 0
    setup_note "adding the bookworm source entry $debian_sources"
    "${as_root[@]}" tee "$debian_sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${as_root[@]}" apt-get update -q
}

# The folder that holds Qt for Windows between runs, outside the clone,
# writable by whoever runs the scripts.
make_qt_cache() {
    local cache=$1
    if [ ! -d "$cache" ]; then
        setup_note "making the folder $cache"
        "${as_root[@]}" mkdir -p "$cache"
    fi
    if [ ! -w "$cache" ]; then
        setup_note "giving $cache to $(id -un)"
        "${as_root[@]}" chown "$(id -u):$(id -g)" "$cache"
    fi
}

configure() {
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}
