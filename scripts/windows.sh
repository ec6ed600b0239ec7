#!/usr/bin/env bash
# Builds the Windows program and its installer on Debian, from Debian's own
# packages: installs what is missing, cross-builds Qt for Windows once
# (scripts/mingw-qt.sh, a cache outside the clone), cross-builds the program
# in build-windows/ (COULOMB_WINDOWS_BUILD_DIR) and writes into its dist/:
#   zakon-kulona-VERSION-windows-x86_64/       the portable folder
#   zakon-kulona-VERSION-windows-x86_64.zip    the same, zipped
#   zakon-kulona-VERSION-setup.exe             the installer (NSIS)
#
#   ./scripts/windows.sh          the program and the installer
#   ./scripts/windows.sh --test   the same with the tests, then every test
#                                 under Wine (tests/windows/run.sh)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

testing=OFF
case ${1:-} in
    --test) testing=ON ;;
    "") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

win_build=${COULOMB_WINDOWS_BUILD_DIR:-$root/build-windows}
install_packages windows
[ "$testing" = OFF ] || install_packages windows-test

qt=$("$root/scripts/mingw-qt.sh" | tail -n1)

echo "=== the Windows program, cross-built against $qt ==="
cmake -S "$root" -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
    -DBUILD_TESTING="$testing" -DCOULOMB_BUILD_BENCHMARKS=OFF -DCOULOMB_WERROR=ON
cmake --build "$win_build" -j "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")
dist=$win_build/dist
name=zakon-kulona-$version-windows-x86_64
stage=$dist/$name
rm -rf "$dist"
mkdir -p "$dist"
cmake --install "$win_build" --prefix "$stage" --strip >/dev/null
(cd "$dist" && cmake -E tar cf "$name.zip" --format=zip "$name")

# The installer lists the folder's files one by one, and its uninstaller
# removes just those.
(
    cd "$stage"
    find . -mindepth 1 -type d | sort | while read -r dir; do
        printf '    CreateDirectory "$INSTDIR\\%s"\n' "${dir#./}"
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
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSIZE_KB="$size_kb" -DSTAGE="$stage" \
    -DOUTFILE="$dist/zakon-kulona-$version-setup.exe" "$root/packaging/windows/installer.nsi"
rm -f "$stage.files.nsh" "$stage.unfiles.nsh"
echo "Written to $dist:"
ls -sh "$dist"

if [ "$testing" = ON ]; then
    bash "$root/tests/windows/run.sh" "$win_build" "$dist/zakon-kulona-$version-setup.exe"
fi
