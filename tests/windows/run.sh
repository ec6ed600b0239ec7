#!/usr/bin/env bash
# The Windows program under Wine, on this Linux machine (scripts/windows.sh
# --test runs it after the cross-build):
#   1. every unit and window test, cross-built, through ctest (its emulator
#      is tests/support/wine.sh), offscreen as on Linux;
#   2. the real window on an Xvfb of its own (e2e.py): start-up, a click on
#      the picture, a scroll step, a whole test through the answer prompt
#      with quick key presses, a zoom step, "Выход";
#   3. the installer, silently into a fresh Wine prefix: the program starts
#      from its Start-menu entries' targets, and the silent uninstaller
#      leaves nothing behind.
# One wineserver serves each prefix for the whole run (-p: it stays between
# programs, which saves about 20 s a program), warmed up by a first program
# before the tests.
#
# Usage: run.sh <Windows build dir> <setup.exe>
set -euo pipefail

build=$(cd "${1:?usage: run.sh <Windows build dir> <setup.exe>}" && pwd)
setup=${2:?usage: run.sh <Windows build dir> <setup.exe>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"
jobs=$(nproc 2>/dev/null || echo 2)

work=$build/wine
mkdir -p "$work"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's windows have no window manager's frame here: the client area is the
# window's, as under a bare Xvfb on Linux.
export WINEARCH=win64

started=$SECONDS
step() { printf '=== %s (%d s) ===\n' "$*" $((SECONDS - started)); }

servers=()
cleanup() {
    local prefix
    for prefix in "${servers[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A Wine prefix of its own, with the faces that the layout names: the
# Liberation fonts, the metric twins of Times New Roman and Arial, which Wine
# does not have (its own Tahoma and MS Sans Serif come with fonts-wine), and
# DejaVu, which stands in for the rest on Linux.
make_prefix() {
    local prefix=$1
    if ! [ -f "$prefix/.made" ]; then
        rm -rf "$prefix"
        WINEPREFIX=$prefix timeout 300 wineboot -i >/dev/null 2>&1
        WINEPREFIX=$prefix wineserver -w
        local fonts=$prefix/drive_c/windows/Fonts
        mkdir -p "$fonts"
        cp /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
        WINEPREFIX=$prefix timeout 60 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null
        WINEPREFIX=$prefix timeout 60 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial' /d 'Liberation Sans' /f >/dev/null
        WINEPREFIX=$prefix wineserver -w
        touch "$prefix/.made"
    fi
    WINEPREFIX=$prefix wineserver -p
    servers+=("$prefix")
    # The first program on a fresh server now and then hangs: one that does
    # nothing goes first.
    WINEPREFIX=$prefix timeout 60 wine cmd /c exit 0 >/dev/null 2>&1 || true
}

# Wine wants an X display for its windows platform and its tools, also for
# the tests that draw offscreen, from the first program of a prefix on (its
# desktop process keeps the display it started with); the screen has room
# for the window at 200 %.
start_xvfb "$work" 10 1920x1200

step "a Wine prefix for the tests"
export COULOMB_WINEPREFIX=$work/prefix
make_prefix "$COULOMB_WINEPREFIX"

step "the unit and window tests under Wine"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

step "the real window under Wine and Xvfb"
# The portable folder: the program with the libraries it is shipped with.
portable=$(dirname "$setup")/$(basename "$setup" -setup.exe)-windows-x86_64
WINEPREFIX=$COULOMB_WINEPREFIX python3 "$here/e2e.py" "$portable/zakon-kulona.exe"

step "the installer, silently, into a fresh Wine prefix"
rm -rf "$work/install-prefix"
make_prefix "$work/install-prefix"
WINEPREFIX=$work/install-prefix python3 "$here/installer.py" "$setup"

step "all passed"
