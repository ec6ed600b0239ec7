# Sourced by the scripts that show the window to assistive technology (the
# AT-SPI checks, the screen-reader lesson): a desktop of the run's own, Xvfb
# with a D-Bus session and the accessibility bus in it.
#   skip MESSAGE          ends the test as skipped (exit 77, ctest's
#                         SKIP_RETURN_CODE), under CI as failed (harness.sh)
#   need COMMAND PACKAGE  skips it when COMMAND is not installed
#   need_session_tools    skips it without Xvfb, D-Bus or the accessibility
#                         bus; sets launcher
#   open_desktop SECONDS [SIZE]
#                         makes the run's folder $tmp, starts Xvfb (xvfb.sh),
#                         both gone when the script ends, and gives the run an
#                         environment of its own (below)
#   run_session SECONDS FUNCTION [VARIABLE...]
#                         runs the shell function FUNCTION in a D-Bus session
#                         of its own, with the accessibility bus started
#                         first; FUNCTION sees the VARIABLEs named, tmp and
#                         what is exported. All of it is killed after SECONDS.
#                         Returns FUNCTION's exit code (137 when killed).
#   finish VERDICT PASSED FAILED
#                         says how the run went, PASSED or FAILED, and ends
#                         the script with VERDICT
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
need() { command -v "$1" >/dev/null || skip "$1 is not installed (Debian package $2)"; }

need_session_tools() {
    need Xvfb xvfb
    need dbus-run-session dbus-daemon
    need dbus-send dbus-bin
    launcher=
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed (Debian package at-spi2-core)"
}

open_desktop() {
    tmp=$(mktemp -d)
    xvfb_pid=
    trap close_desktop EXIT
    start_xvfb "$tmp" "$1" "${2:-}"
    # A home, runtime folder and settings of this run alone: a screen reader
    # keeps its preferences under the home, the accessibility bus its socket
    # in the runtime folder, and GSettings stays in memory.
    export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/home/.config \
        XDG_DATA_HOME=$tmp/home/.local/share GSETTINGS_BACKEND=memory
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The window on the xcb platform, with Qt's AT-SPI bridge switched on.
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # Nothing of the desktop the test is started from: not its Wayland
    # display, its buses, nor its session manager, which Qt would join.
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
    echo "Xvfb on $DISPLAY"
}

close_desktop() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}

# Inside the session: the accessibility bus, then the function $1. The bus is
# waited for until it owns its name, so that nothing asks for it before and
# has D-Bus start a second one.
in_session() {
    "$launcher" --launch-immediately >"$tmp/atspi.log" 2>&1 &
    local bus_pid=$! verdict
    for _ in $(seq 250); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
        sleep 0.02
    done
    "$1"
    verdict=$?
    kill "$bus_pid" 2>/dev/null
    wait "$bus_pid" 2>/dev/null
    return "$verdict"
}

run_session() {
    local seconds=$1 function=$2
    shift 2
    # shellcheck disable=SC2163  # the function and the variables by their names
    export -f in_session "$function"
    # shellcheck disable=SC2163
    export launcher tmp "$@"
    timeout -s KILL "$seconds" dbus-run-session -- bash -c 'in_session "$0"' "$function"
}

finish() {
    if [ "$1" -eq 0 ]; then
        echo "$2"
    else
        echo "FAIL: $3 (exit code $1)"
    fi
    exit "$1"
}
