#!/usr/bin/env bash
# The checks of what a school installs, run by ctest (label "package"):
#   check.sh install BUILD_DIR DESTDIR PREFIX [CONFIG]
#       installs the build into a scratch DESTDIR and checks the tree;
#   check.sh deb SOURCE_DIR WORK_DIR
#       builds the Debian package from a copy of the sources in WORK_DIR with
#       dpkg-buildpackage, runs lintian on it (no error, no warning), unpacks
#       it and checks that tree the same way;
#   check.sh reuse SOURCE_DIR
#       reuse lint: every file has its copyright and licence;
#   check.sh icons RENDER_ICON ICON_DIR
#       the icon files of the tree (PNGs, SVG, Windows icon) hold what the
#       icon code draws (scripts/render-icons.sh draws them again).
# The tree checks are in check_tree.py; the program's names, version and icon
# sizes come from the environment that CMake sets (COULOMB_*).
#
# A missing tool skips the check (exit 77, ctest's SKIP_RETURN_CODE), except
# under CI (CI set and not "false"), where it fails: scripts/setup.sh installs
# them all.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mode=${1:?usage: check.sh install|deb|reuse ...}
shift

need() { # need COMMAND DEBIAN-PACKAGE
    command -v "$1" >/dev/null && return
    if [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; then
        echo "FAIL: $1 is not installed (Debian package $2; scripts/setup.sh installs it)"
        exit 1
    fi
    echo "SKIP: $1 is not installed (Debian package $2; scripts/setup.sh installs it)"
    exit 77
}

check_tree_tools() {
    need python3 python3
    need readelf binutils
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
}

case $mode in
install)
    build_dir=${1:?BUILD_DIR}
    destdir=${2:?DESTDIR}
    prefix=${3:?PREFIX}
    config=${4:-}
    check_tree_tools
    need help2man help2man # the manual page is made at build time only with it
    rm -rf "$destdir"
    DESTDIR=$destdir cmake --install "$build_dir" ${config:+--config "$config"} >/dev/null
    python3 "$here/check_tree.py" "$destdir" "$prefix"
    ;;

deb)
    source_dir=${1:?SOURCE_DIR}
    work=${2:?WORK_DIR}
    check_tree_tools
    need dpkg-buildpackage dpkg-dev
    need dh debhelper
    need lintian lintian
    need help2man help2man

    # dpkg-buildpackage writes its products next to the source directory and
    # its build into it, so it works on a copy: the files git knows (or, outside
    # a git checkout, everything but the build trees).
    rm -rf "$work"
    copy=$work/${COULOMB_APP_ID}-${COULOMB_VERSION}
    mkdir -p "$copy"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
            tar --null --files-from=- -cf -) | tar -C "$copy" -xf -
    else
        tar -C "$source_dir" --exclude='./build*' --exclude=./obj-\* --exclude=./.git -cf - . | tar -C "$copy" -xf -
    fi

    jobs=${COULOMB_PACKAGE_JOBS:-$(( $(nproc 2>/dev/null || echo 2) < 4 ? $(nproc 2>/dev/null || echo 2) : 4 ))}
    echo "== dpkg-buildpackage -us -uc -b (parallel=$jobs; log in $work/build.log)"
    if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
        tail -n 60 "$work/build.log"
        echo "FAIL: dpkg-buildpackage failed"
        exit 1
    fi

    arch=$(dpkg --print-architecture)
    deb=$work/${COULOMB_APP_ID}_${COULOMB_VERSION}_$arch.deb
    dbgsym=$work/${COULOMB_APP_ID}-dbgsym_${COULOMB_VERSION}_$arch.deb
    changes=$work/${COULOMB_APP_ID}_${COULOMB_VERSION}_$arch.changes
    status=0
    for f in "$deb" "$dbgsym" "$changes"; do
        [ -f "$f" ] || { echo "FAIL: dpkg-buildpackage made no $(basename "$f")"; status=1; }
    done
    [ $status -eq 0 ] || { ls -l "$work"; exit 1; }

    echo "== lintian"
    # Info and pedantic tags are shown; any error or warning fails.
    lintian --info --display-info --pedantic --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1 || status=1
    grep -v '^running with root privileges' "$work/lintian.txt" || true
    [ $status -eq 0 ] || echo "FAIL: lintian reports errors or warnings on $(basename "$changes")"

    echo "== the package's fields"
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "Depends: $depends"
    for dep in libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
        grep -q "\b$dep\b" <<<"$depends" || { echo "FAIL: the package does not depend on $dep"; status=1; }
    done

    echo "== the unpacked package"
    dpkg-deb --extract "$deb" "$work/root"
    python3 "$here/check_tree.py" "$work/root" /usr || status=1
    exit $status
    ;;

reuse)
    source_dir=${1:?SOURCE_DIR}
    need reuse reuse
    cd "$source_dir"
    reuse lint
    ;;

icons)
    render=${1:?RENDER_ICON}
    icons=${2:?ICON_DIR}
    for size in $COULOMB_ICON_SIZES; do
        "$render" --check "$size" "$icons/$COULOMB_APP_ID-$size.png"
    done
    "$render" --check 256 "$icons/$COULOMB_APP_ID.svg"
    "$render" --check-ico "$icons/$COULOMB_APP_ID.ico"
    echo "The icon files hold what the icon code draws."
    ;;

*)
    echo "usage: check.sh install|deb|reuse|icons ..." >&2
    exit 2
    ;;
esac
