#!/usr/bin/env bash
# The checks of what a school installs, run by ctest (label "package"):
#   check.sh install BUILD_DIR DESTDIR PREFIX [CONFIG]
#       installs the build into a scratch DESTDIR and checks the tree;
#   check.sh deb SOURCE_DIR WORK_DIR
#       builds the Debian package from a copy of the sources in WORK_DIR with
#       dpkg-buildpackage, its unit and window tests run by the build (and
#       configures the copy as a build without them would be), runs lintian
#       on it (no error, no warning), unpacks it and checks that tree the
#       same way;
#   check.sh autopkgtest SOURCE_DIR WORK_DIR
#       runs the package's autopkgtest suite (debian/tests) on the package
#       that "deb" built in WORK_DIR, installed on this machine (autopkgtest's
#       null testbed), then purges it and checks that nothing of it is left;
#   check.sh manpages SOURCE_DIR PROGRAM WORK_DIR
#       the manual pages of the tree against what make-manpages.sh makes from
#       PROGRAM's --help;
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
# them all. The skip is the desktop tests' own (tests/support/harness.sh).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/support/harness.sh"
mode=${1:?usage: check.sh install|deb|autopkgtest|manpages|reuse|icons ...}
shift

need() { # need COMMAND DEBIAN-PACKAGE
    command -v "$1" >/dev/null && return
    skip "$1 is not installed (Debian package $2; scripts/setup.sh installs it)"
}

check_tree_tools() {
    need python3 python3
    need readelf binutils
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
}

# Copies the files git knows of SOURCE_DIR (or, outside a git checkout,
# everything but the build trees) to COPY.
copy_sources() {
    local source_dir=$1 copy=$2
    mkdir -p "$copy"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
            tar --null --files-from=- -cf -) | tar -C "$copy" -xf -
    else
        tar -C "$source_dir" --exclude='./build*' --exclude=./obj-\* --exclude=./.git -cf - . | tar -C "$copy" -xf -
    fi
}

case $mode in
install)
    build_dir=${1:?BUILD_DIR}
    destdir=${2:?DESTDIR}
    prefix=${3:?PREFIX}
    config=${4:-}
    check_tree_tools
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

    # dpkg-buildpackage writes its products next to the source directory and
    # its build into it, so it works on a copy: the files git knows (or, outside
    # a git checkout, everything but the build trees).
    rm -rf "$work"
    copy=$work/${COULOMB_APP_ID}-${COULOMB_VERSION}
    copy_sources "$source_dir" "$copy"

    # dpkg gives every file of the package the changelog's date at most, so
    # a date after the build would be a lie, and no file would get it.
    changelog_date=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Timestamp)
    if [ "$changelog_date" -gt "$(date +%s)" ]; then
        echo "FAIL: debian/changelog is dated $(dpkg-parsechangelog -l "$copy/debian/changelog" -S Date), after now"
        exit 1
    fi

    # Without its tests (the nocheck profile) the build looks for none of
    # what the packages marked <!nocheck> in debian/control bring: Qt SVG for
    # the icon renderer, Python for the translations' check.
    echo "== configured as with nocheck (-DBUILD_TESTING=OFF)"
    if ! cmake -S "$copy" -B "$work/nocheck" -DBUILD_TESTING=OFF -DCOULOMB_BUILD_BENCHMARKS=OFF \
        >"$work/nocheck.log" 2>&1; then
        tail -n 30 "$work/nocheck.log"
        echo "FAIL: the build without its tests does not configure"
        exit 1
    fi
    for found in Qt6Svg_DIR Python3_EXECUTABLE; do
        if grep -E "^$found:[A-Z]+=.+" "$work/nocheck/CMakeCache.txt" | grep -qv NOTFOUND; then
            echo "FAIL: the build without its tests looks for $found: $(grep "^$found:" "$work/nocheck/CMakeCache.txt")"
            exit 1
        fi
    done
    rm -rf "$work/nocheck"

    # debian/rules leaves the tests out, built and run, for nocheck in
    # DEB_BUILD_OPTIONS or in the build profiles, and only then.
    echo "== debian/rules with and without nocheck"
    rules_steps() { # rules_steps DEB_BUILD_OPTIONS DEB_BUILD_PROFILES
        (cd "$copy" && DEB_BUILD_OPTIONS=$1 DEB_BUILD_PROFILES=$2 \
            make -s -n -f debian/rules override_dh_auto_configure override_dh_auto_test)
    }
    for case in "nocheck||OFF" "|nocheck|OFF" "parallel=2||ON"; do
        IFS='|' read -r options profiles want <<<"$case"
        steps=$(rules_steps "$options" "$profiles")
        testing=OFF
        grep -q -- "-DBUILD_TESTING=ON" <<<"$steps" && grep -qF "unit|window" <<<"$steps" && testing=ON
        if [ "$testing" != "$want" ] || ! grep -q -- "-DBUILD_TESTING=$want" <<<"$steps"; then
            echo "FAIL: with DEB_BUILD_OPTIONS='$options' DEB_BUILD_PROFILES='$profiles' the tests should be $want; debian/rules does:"
            echo "$steps"
            exit 1
        fi
    done

    # The package build builds and runs its unit and window tests
    # (debian/rules), so it is built here without nocheck, as Debian's
    # build daemons would build it, with no display of any kind.
    jobs=${COULOMB_PACKAGE_JOBS:-$(( $(nproc 2>/dev/null || echo 2) < 4 ? $(nproc 2>/dev/null || echo 2) : 4 ))}
    echo "== dpkg-buildpackage -us -uc -b, with its tests (parallel=$jobs; log in $work/build.log)"
    if ! (cd "$copy" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u DEB_BUILD_PROFILES \
              DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
        >"$work/build.log" 2>&1; then
        tail -n 60 "$work/build.log"
        echo "FAIL: dpkg-buildpackage failed"
        exit 1
    fi
    # ctest's closing line in the build: the tests ran, and all passed.
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/build.log" || true)
    echo "the package build's tests: ${summary:-none}"
    case $summary in
        "100% tests passed, 0 tests failed out of "[1-9]*) ;;
        *) echo "FAIL: the package build ran no tests, or not all passed"; exit 1 ;;
    esac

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
    # Info, pedantic and experimental tags are shown; any error or warning fails.
    lintian --info --display-info --pedantic --display-experimental --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1 || status=1
    grep -v '^running with root privileges' "$work/lintian.txt" || true
    [ $status -eq 0 ] || echo "FAIL: lintian reports errors or warnings on $(basename "$changes")"

    echo "== the package's fields"
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "Depends: $depends"
    for dep in libqt6widgets6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
        grep -q "\b$dep\b" <<<"$depends" || { echo "FAIL: the package does not depend on $dep"; status=1; }
    done

    echo "== the unpacked package"
    dpkg-deb --extract "$deb" "$work/root"
    python3 "$here/check_tree.py" "$work/root" /usr || status=1
    exit $status
    ;;

autopkgtest)
    source_dir=${1:?SOURCE_DIR}
    work=${2:?WORK_DIR}
    need autopkgtest autopkgtest
    deb=$work/${COULOMB_APP_ID}_${COULOMB_VERSION}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { echo "FAIL: no $deb (the check packaging_deb builds it)"; exit 1; }
    # The null testbed is this machine: the suite installs the package and
    # what its tests depend on with apt, which takes root.
    root=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo -n true 2>/dev/null || { echo "FAIL: installing the package takes root or sudo without a password"; exit 1; }
        root=(sudo -n)
    fi
    tests=$work/autopkgtest
    rm -rf "$tests"
    copy_sources "$source_dir" "$tests/source"

    # One install of the package at a time on this machine, also from
    # another checkout.
    lock_dir=/run/lock
    [ -w "$lock_dir" ] || lock_dir=${TMPDIR:-/tmp}
    exec 9>"$lock_dir/${COULOMB_APP_ID}-package-check.lock"
    flock 9
    if dpkg-query -W -f='${Status}' "$COULOMB_APP_ID" 2>/dev/null | grep -q 'ok installed'; then
        echo "FAIL: $COULOMB_APP_ID is installed on this machine already; this check installs and purges its own"
        echo "build, so remove it first (apt-get purge $COULOMB_APP_ID)"
        exit 1
    fi
    status=0
    echo "== autopkgtest on $(basename "$deb") (log in $tests/log)"
    "${root[@]}" autopkgtest --output-dir "$tests/output" --log-file "$tests/log" "$deb" "$tests/source/" -- null \
        >/dev/null 2>&1 || status=1
    cat "$tests/output/summary" 2>/dev/null || true
    if [ $status -ne 0 ]; then
        # What each failed test said; the whole log when none ran.
        failed=$(awk '$2 == "FAIL" { print $1 }' "$tests/output/summary" 2>/dev/null)
        for name in $failed; do
            sed -n "/test $name: \[-/,/test $name: -*\]/p" "$tests/log"
        done
        [ -n "$failed" ] || tail -n 60 "$tests/log"
        echo "FAIL: the autopkgtest suite failed"
    fi

    # Purged, the package leaves no file and no folder of its own behind.
    echo "== apt-get purge $COULOMB_APP_ID"
    if dpkg-query -W -f='${Status}' "$COULOMB_APP_ID" 2>/dev/null | grep -q 'ok installed'; then
        dpkg-query -L "$COULOMB_APP_ID" >"$tests/files"
        "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$COULOMB_APP_ID" >"$tests/purge.log" 2>&1 ||
            { cat "$tests/purge.log"; echo "FAIL: apt-get purge $COULOMB_APP_ID failed"; exit 1; }
        while IFS= read -r path; do
            if [ -L "$path" ] || [ -f "$path" ]; then
                echo "FAIL: $path is left after the purge"; status=1
            elif [ -d "$path" ] && ! dpkg-query -S "$path" >/dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
                echo "FAIL: the empty folder $path is left after the purge"; status=1
            fi
        done <"$tests/files"
        if dpkg-query -W -f='${db:Status-Abbrev}' "$COULOMB_APP_ID" 2>/dev/null | grep -q '^[a-z][^n]'; then
            echo "FAIL: dpkg still knows $COULOMB_APP_ID: $(dpkg-query -W -f='${db:Status-Abbrev}' "$COULOMB_APP_ID")"
            status=1
        fi
    else
        echo "FAIL: the suite did not leave $COULOMB_APP_ID installed"; status=1
    fi
    exit $status
    ;;

manpages)
    source_dir=${1:?SOURCE_DIR}
    program=${2:?PROGRAM}
    work=${3:?WORK_DIR}
    need help2man help2man
    need localedef locales
    rm -rf "$work"
    bash "$source_dir/packaging/make-manpages.sh" "$program" "$work"
    status=0
    for page in "$COULOMB_APP_ID.1" "$COULOMB_APP_ID.ru.1"; do
        if ! diff -u "$source_dir/packaging/man/$page" "$work/$page"; then
            echo "FAIL: packaging/man/$page is not what the program's --help makes now;" \
                 "run packaging/make-manpages.sh with the built program and commit the pages"
            status=1
        fi
    done
    [ $status -ne 0 ] || echo "the manual pages match the program's --help in English and in Russian"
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
    echo "usage: check.sh install|deb|autopkgtest|manpages|reuse|icons ..." >&2
    exit 2
    ;;
esac
