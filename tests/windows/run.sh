#!/usr/bin/env bash
# The Windows program under Wine, on this Linux machine (scripts/windows.sh
# --test runs it after the cross-build):
#   1. every unit and window test, cross-built, through ctest (its emulator
#      is tests/support/wine.sh), offscreen as on Linux;
#   2. what ships (shipped.py): no debugging section in any program file or
#      the installer, the licences of every file, the installer's icon;
#   3. the real window on an Xvfb of its own (e2e.py): start-up, a click on
#      a caption, a scroll step, a click on the picture, a whole test through
#      the answer prompt with quick key presses, a zoom step, "Выход"; every
#      pixel against the Linux build's window (the program of
#      ${COULOMB_BUILD_DIR:-build}/app, when there is one: the test command
#      builds it first), and with a stand-in for Windows' UI Automation
#      library (uiautomationcore.c) and a client that asks for the window
#      (uia_client.c), the notifications that a screen reader would speak;
#   4. the installer, silently into a fresh Wine prefix (installer.py): it
#      refuses Windows 7, shows the program's licence on its first page
#      (read from its controls by window_texts.c), installs over an older
#      version (made here from a changed copy of the portable folder)
#      leaving none of its files, the
#      program starts from its Start-menu entries' targets, installer and
#      uninstaller refuse while the program runs, and the silent uninstaller
#      leaves nothing behind.
# One wineserver serves each prefix for the whole run (-p: it stays between
# programs, which saves about 20 s a program), warmed up by a first program
# before the tests.
#
# Usage: run.sh <Windows build dir> <setup.exe>
set -euo pipefail

build=$(cd "${1:?usage: run.sh <Windows build dir> <setup.exe>}" && pwd)
setup=$(realpath "${2:?usage: run.sh <Windows build dir> <setup.exe>}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# The portable folder: the program with the libraries it is shipped with.
portable=$(dirname "$setup")/$(basename "$setup" -setup.exe)-windows-x86_64
icon=$root/packaging/icons/zakon-kulona.ico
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
wine_uia=
cleanup() {
    local prefix
    [ -z "$wine_uia" ] || mv -f "$wine_uia.wine" "$wine_uia" 2>/dev/null || true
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
    # Debian's Wine makes a Windows 7, where Qt 6 does not run and the
    # installer refuses: Windows 10 (version 1903).
    WINEPREFIX=$prefix timeout 60 wine winecfg /v win10 >/dev/null 2>&1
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

step "what ships: stripped, licensed, with the program's icon"
python3 "$here/shipped.py" "$portable" "$setup" "$icon"

step "the real window under Wine and Xvfb"
# A screen reader's stand-ins: the library in the prefix's system32 in the
# place of Wine's (put back when the run ends), and its client.
uia=$work/uia
mkdir -p "$uia"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -shared -o "$uia/uiautomationcore.dll" "$here/uiautomationcore.c"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -municode -o "$uia/uia_client.exe" "$here/uia_client.c"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -municode -o "$uia/window_texts.exe" "$here/window_texts.c"
wine_uia=$COULOMB_WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll
cp -f "$wine_uia" "$wine_uia.wine"
cp -f "$uia/uiautomationcore.dll" "$wine_uia"
linux_program=${COULOMB_BUILD_DIR:-$root/build}/app/zakon-kulona
[ -x "$linux_program" ] || linux_program=
WINEPREFIX=$COULOMB_WINEPREFIX COULOMB_LINUX_PROGRAM=$linux_program COULOMB_UIA_CLIENT=$uia/uia_client.exe \
    COULOMB_UIA_LOG=$uia/notifications.log python3 "$here/e2e.py" "$portable/zakon-kulona.exe"
mv -f "$wine_uia.wine" "$wine_uia"
wine_uia=

step "the installer, silently, into a fresh Wine prefix"
# An older version, to install over: its folder has a file that this one
# has not, and another that differs.
old=$work/old/zakon-kulona-0.9-windows-x86_64
rm -rf "$work/old"
mkdir -p "$work/old"
cp -a "$portable" "$old"
mkdir -p "$old/styles"
cp "$old/platforms/qwindows.dll" "$old/styles/qwindowsvistastyle.dll"
printf '; 0.9\n' >>"$old/qt.conf"
"$root/packaging/windows/make-installer.sh" "$old" 0.9 "$work/old/zakon-kulona-0.9-setup.exe"
rm -rf "$work/install-prefix"
make_prefix "$work/install-prefix"
WINEPREFIX=$work/install-prefix COULOMB_WINDOW_TEXTS=$uia/window_texts.exe python3 "$here/installer.py" "$setup" \
    "$work/old/zakon-kulona-0.9-setup.exe" "$portable" "$icon"

step "all passed"
