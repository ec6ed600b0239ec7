#!/usr/bin/env bash
# Runs a cross-built Windows test program under Wine: ctest's emulator for the
# Windows build (CMAKE_CROSSCOMPILING_EMULATOR, cmake/CoulombTest.cmake).
# Usage: wine.sh <wine_env.exe> <DLL folders> <program.exe> [arguments...]
# where <DLL folders> are the Linux folders of the Qt and MinGW runtime
# libraries, separated by ':'.
#
# The Wine prefix is COULOMB_WINEPREFIX (tests/desktop/wine.py makes it, with
# the fonts, and keeps one wineserver running for the whole run). Wine keeps
# the QT_* variables of the environment from Windows programs, so each goes
# to wine_env.exe under another name, which gives it back to the program.
# A Linux path in them stands as it is: the program runs in a folder of
# drive Z:, Wine's Linux root, and a path from the root of the current drive
# names the same file there (a drive letter would end the option at its
# colon in QT_QPA_PLATFORM's list). QtTest writes to the debugger's output
# on Windows unless QT_FORCE_STDERR_LOGGING is set.
set -euo pipefail
launcher=${1:?usage: wine.sh <wine_env.exe> <DLL folders> <program.exe> [arguments...]}
dll_dirs=${2:?usage: wine.sh <wine_env.exe> <DLL folders> <program.exe> [arguments...]}
shift 2
winepath=
IFS=: read -r -a dirs <<<"$dll_dirs"
for dir in "${dirs[@]}"; do winepath+="${winepath:+;}Z:${dir//\//\\}"; done
export WINEPATH=$winepath
export WINEPREFIX=${COULOMB_WINEPREFIX:?COULOMB_WINEPREFIX names the Wine prefix of the tests}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export QT_FORCE_STDERR_LOGGING=1
# Offscreen, Qt for Windows reads its fonts from one folder through FreeType:
# the prefix's fonts folder, which tests/desktop/wine.py fills.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-'C:\windows\Fonts'}
while IFS= read -r -d '' assignment; do
    export "COULOMB_WINE_SET_$assignment"
done < <(env -0 | grep -z '^QT_')
exec wine "$launcher" "$@"
