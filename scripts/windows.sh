#!/usr/bin/env bash
# Builds the Windows program and its installer on Debian, from Debian's own
# packages: installs what is missing, cross-builds Qt for Windows once
# (scripts/mingw-qt.sh, a cache outside the clone), cross-builds the program
# in build-windows/ (COULOMB_WINDOWS_BUILD_DIR) and writes into its dist/:
#   zakon-kulona-VERSION-windows-x86_64/       the portable folder
#   zakon-kulona-VERSION-windows-x86_64.zip    the same, zipped
#   zakon-kulona-VERSION-setup.exe             the installer (NSIS)
#   zakon-kulona-VERSION-source.tar.gz         the program's source
#
#   ./scripts/windows.sh          the program and the installer
#   ./scripts/windows.sh --test   the same with the tests, then every test
#                                 under Wine (python3 -m desktop.windows,
#                                 tests/desktop/windows.py)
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
cmake --install "$win_build" --prefix "$stage" >/dev/null
# Nothing ships with its debugging sections: the program, Qt's libraries and
# plugin and the compiler's runtime carry them as built (58 MB with, 25 MB
# without).
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$dist" && cmake -E tar cf "$name.zip" --format=zip "$name")
"$root/packaging/windows/make-installer.sh" "$stage" "$version" "$dist/zakon-kulona-$version-setup.exe"

# The program's source beside its installer, for the licence's offer (the
# folder's licences/README.txt names it): the tree's files as they are now,
# those that git tracks or would track, or, outside a git clone, all but the
# builds.
source_name=zakon-kulona-$version
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done)
else
    (cd "$root" && find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0')
fi | sort -z | (cd "$root" && tar --null -T - --sort=name --owner=0 --group=0 --numeric-owner \
        --transform "s|^|$source_name/|" -cf - | gzip -n >"$dist/$source_name-source.tar.gz")

echo "Written to $dist:"
ls -sh "$dist"
echo "the portable folder: $(du -sh "$stage" | cut -f1)"

if [ "$testing" = ON ]; then
    python=/usr/bin/python3
    [ -x "$python" ] || python=python3
    PYTHONPATH=$root/tests${PYTHONPATH:+:$PYTHONPATH} \
        "$python" -m desktop.windows "$win_build" "$dist/zakon-kulona-$version-setup.exe"
fi
