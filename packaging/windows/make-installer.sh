#!/usr/bin/env bash
# Makes the NSIS installer (installer.nsi) of a portable folder of the
# Windows program: lists the folder's files one by one for the installer and
# for its uninstaller, which removes just those, and runs makensis.
#
#   make-installer.sh <portable folder> <version> <setup.exe>
#
# scripts/windows.sh makes the installer with it; the tests under Wine make
# an older version's from a changed copy of the folder.
set -euo pipefail
stage=$(cd "${1:?usage: make-installer.sh <portable folder> <version> <setup.exe>}" && pwd)
version=${2:?usage: make-installer.sh <portable folder> <version> <setup.exe>}
out=${3:?usage: make-installer.sh <portable folder> <version> <setup.exe>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

(
    cd "$stage"
    find . -mindepth 1 -type d | sort | while read -r dir; do
        rel=${dir#./}
        printf '    CreateDirectory "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    find . -type f | sort | while read -r file; do
        dir=$(dirname "${file#./}")
        [ "$dir" = . ] && dir= || dir="\\$dir"
        printf '    SetOutPath "$INSTDIR%s"\n    File "%s"\n' "${dir//\//\\}" "$stage/${file#./}"
    done
) >"$stage.files.nsh"
(
    cd "$stage"
    find . -type f | sort | while read -r file; do
        rel=${file#./}
        printf '    Delete "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        rel=${dir#./}
        printf '    RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
) >"$stage.unfiles.nsh"
trap 'rm -f "$stage.files.nsh" "$stage.unfiles.nsh"' EXIT
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSIZE_KB="$size_kb" -DSTAGE="$stage" \
    -DICON="$here/../icons/zakon-kulona.ico" -DOUTFILE="$out" "$here/installer.nsi"
