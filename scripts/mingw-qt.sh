#!/usr/bin/env bash
# Makes (once) the Qt for Windows x86_64 that the Windows build links with:
# Debian's own qt6-base source, of the same version as the installed Qt host
# tools, cross-built with MinGW-w64 into a prefix outside the clone that later
# runs reuse:
#
#   ${COULOMB_MINGW_QT:-/var/cache/zakon-kulona/qt6-mingw-6.4.2}
#
# The prefix is built and installed elsewhere and moved into place only when
# complete, so a prefix that exists is whole. A second run at the same time
# waits for the first (a lock beside the prefix) and then finds it done.
#
# Beside Qt the prefix holds licences/, what the Windows program ships for
# this Qt: Qt's licence and the licence of each third-party part built into
# it (packaging/windows/qt_licences.py), and build.txt, the Debian source
# version and the configure line that built it. A prefix made before it had
# them is given them from the same source, without a new build.
# COULOMB_MINGW_QT_JOBS sets the build's parallel jobs (default: all cores).
#
# Prints the prefix's path as its last line on standard output.
set -euo pipefail

qt_version=6.4.2
prefix=${COULOMB_MINGW_QT:-/var/cache/zakon-kulona/qt6-mingw-$qt_version}

log() { printf 'mingw-qt: %s\n' "$*" >&2; }

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
licence_script=$here/../packaging/windows/qt_licences.py

complete() { [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$prefix/licences/build.txt" ]; }
if complete; then
    echo "$prefix"
    exit 0
fi

# What this changes on the machine is in setup.sh.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
jobs=${COULOMB_MINGW_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The packages of the cross-build: the MinGW-w64 compiler with POSIX threads
# (C++ threads in Qt need them), Debian's Qt host tools (moc, rcc, uic of the
# same version), CMake and Ninja, and dpkg-dev for unpacking the source.
install_debs g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    mingw-w64-x86-64-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev perl python3 >&2

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case $host_version in
    "$qt_version"+*) ;;
    *) log "Debian's Qt host tools are $host_version, not $qt_version"; exit 1 ;;
esac

add_debian_sources >&2
cache=$(dirname "$prefix")
make_qt_cache "$cache"

exec 9>"$prefix.lock"
if ! flock -n 9; then
    log "another run is building $prefix; waiting for it"
    flock 9
fi
if complete; then
    echo "$prefix"
    exit 0
fi

# Debian's source leaves out src/3rdparty/wintab (the tablet API's headers):
# tablet events go, and with them Direct2D and DirectWrite 3 (with Direct2D
# off, qwindows.dll does not link while DirectWrite 3 is on, and with it off
# Qt Print Support does not link). OpenGL, D-Bus, ICU, SQL, network and
# printing are not used by the program. FreeType is Qt's own, for the
# windows platform's FreeType font engine, which the program asks for.
configure_options=(-release -shared
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -qt-host-path /usr -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3 -no-feature-printsupport
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz)

# Into the folder $1: the licences of the Qt built from the source $2, and
# build.txt.
write_licences() {
    local out=$1 source=$2
    python3 "$licence_script" "$source" "$out"
    {
        echo "Qt $qt_version for Windows x86_64 (Qt Core, Qt Gui, Qt Widgets, the windows platform plugin),"
        echo "cross-built on Debian 12 with MinGW-w64 (g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix))"
        echo "from Debian's source package qt6-base, version $host_version"
        echo "(\`apt-get source qt6-base=$host_version\` on Debian 12; Debian's snapshot archive keeps every version),"
        echo "configured with:"
        echo
        echo "  configure -prefix $prefix ${configure_options[*]}"
        echo "    -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
        echo "    -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake (the MinGW compilers; lib/cmake/Qt6/ of the prefix keeps it)"
        echo
        echo "and built with \`cmake --build .\` and \`cmake --install .\`, unchanged (scripts/mingw-qt.sh in the program's source)."
    } >"$out/build.txt"
}

work=$(mktemp -d "$cache/.build-XXXXXX")
# The build folder goes when the run ends; the logs of a failed run stay
# beside the prefix.
finish() {
    local status=$?
    if [ "$status" -ne 0 ]; then
        mkdir -p "$prefix.failed-logs"
        cp "$work"/*.log "$prefix.failed-logs/" 2>/dev/null || true
        log "failed; logs in $prefix.failed-logs"
    fi
    rm -rf "$work"
}
trap finish EXIT
cd "$work"

log "fetching Debian's qt6-base $host_version source"
apt-get source -q --only-source "qt6-base=$host_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || { log "no unpacked source"; exit 1; }

# A prefix of Qt made before it had its licences: they are added from the
# same source.
if [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    write_licences "$work/licences" "$src"
    mv -T "$work/licences" "$prefix/licences"
    log "licences of Qt for Windows added to $prefix"
    echo "$prefix"
    exit 0
fi

# The compilers of the cross-build; it stays in the prefix, where Qt's own
# toolchain file loads it.
cat >mingw-w64-x86_64.cmake <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

mkdir build
cd build
log "configuring (about a minute)"
start=$SECONDS
"../$src/configure" -prefix "$prefix" "${configure_options[@]}" \
    -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-x86_64.cmake" \
    >../configure.log 2>&1 || { tail -n 60 ../configure.log >&2; exit 1; }
log "configured in $((SECONDS - start)) s; building with $jobs jobs"

# Ninja's [done/total] lines, shown every 5 %.
if ! NINJA_STATUS='[%f/%t] ' cmake --build . --parallel "$jobs" 2>&1 | tee ../build.log | awk '
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
        split(substr($0, 2, RLENGTH - 2), n, "/")
        p = int(100 * n[1] / n[2])
        if (p >= shown + 5) { shown = p - p % 5; printf "mingw-qt: built %d %% (%d of %d)\n", shown, n[1], n[2] > "/dev/stderr"; fflush("/dev/stderr") }
    }'; then
    grep -m5 -B2 -A20 'FAILED' ../build.log >&2 || tail -n 60 ../build.log >&2
    exit 1
fi
log "built in $((SECONDS - start)) s; installing"

DESTDIR="$work/stage" cmake --install . >../install.log 2>&1 || { tail -n 40 ../install.log >&2; exit 1; }
staged=$work/stage$prefix

# Qt's toolchain file names the compilers' file by the path it had here:
# point it at the copy inside the prefix instead.
tc=$staged/lib/cmake/Qt6/qt.toolchain.cmake
cp "$work/mingw-w64-x86_64.cmake" "$staged/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
sed -i "s|\"$work/mingw-w64-x86_64.cmake\"|\"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake\"|" "$tc"
grep -q "$work" "$tc" && { log "the toolchain file still names the build folder"; exit 1; }
write_licences "$staged/licences" "$work/$src"

mv -T "$staged" "$prefix"
log "Qt for Windows ready in $prefix ($(du -sh "$prefix" | cut -f1)), $((SECONDS - start)) s"
echo "$prefix"
