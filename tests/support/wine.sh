#!/usr/bin/env bash
# Runs a cross-built Windows test program under Wine: ctest's emulator for the
# Windows build (CMAKE_CROSSCOMPILING_EMULATOR, cmake/CoulombTest.cmake).
# Usage: wine.sh <wine_env.exe> <DLL folders> <program.exe> [arguments...]
# where <DLL folders> are the Linux folders of the Qt and MinGW runtime
# libraries, separated by ':'.
#
# The Wine prefix is COULOMB_WINEPREFIX (tests/windows/run.sh makes it, with
# the fonts, and keeps one wineserver running for the whole run). Wine keeps
# the QT_* variables of the environment from Windows programs, so each goes
# to wine_env.exe under another name, which gives it back to the program;
# a Linux path in QT_QPA_PLATFORM's options becomes the same file's Windows
# path (drive Z: is the Linux root). QtTest writes to the debugger's output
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
while IFS= read -r -d '' assignment; do
    name=${assignment%%=*}
    value=${assignment#*=}
    case $name in
        QT_QPA_PLATFORM) value=${value//configfile=\//configfile=Z:\/} ;;
    esac
    export "COULOMB_WINE_SET_$name=$value"
done < <(env -0 | grep -z '^QT_')
exec wine "$launcher" "$@"
