# Sourced by the scripts that drive the real program's window case by case
# (under Xvfb, against a real screen and window manager, as a Wayland client):
# the skips, the run's folder and the processes it owns, the counted PASS and
# FAIL lines, and the program of a case. Each case runs the program in a
# process of its own, app_pid, and names itself in case_name.
#   skip MESSAGE          ends the test as skipped (exit 77, ctest's
#                         SKIP_RETURN_CODE), under CI as failed (harness.sh)
#   skip_case MESSAGE     one case cannot run here; counted as failed under CI
#   need_tools TOOL...    skips it when a TOOL is not installed
#   need_xlib             skips it without python3-xlib, xwindow.py's X
#                         library; sets xpython, the python3 that has it
#   open_run NAME...      makes the run's folder $tmp; when the script ends,
#                         kills the program of the case, ends the processes
#                         whose PIDs the variables NAME... hold (the run's
#                         window manager, compositor, X server...), in that
#                         order, and removes $tmp
#   end_process NAME      ends the process whose PID the variable NAME holds,
#                         waits for it and empties NAME
#   open_xvfb SECONDS SIZE
#                         an Xvfb of the run's own (xvfb.sh) for the program
#                         on the xcb platform
#   pass [MESSAGE]        a PASS line for the case
#   fail MESSAGE          a FAIL line for the case, with the program's output
#                         ($tmp/app.log), counted in failures
#   alive                 whether the program of the case is running
#   stop                  kills the program of the case, if it runs
#   ended SECONDS WHAT    waits up to SECONDS for the program to end by
#                         itself and sets exit_code; fails the case, and
#                         kills the program, when it still runs after WHAT
#   steady COMMAND...     what COMMAND prints once it prints the same twice
#                         in a row (the last, after wait_seconds)
#   end_cases             says how the cases went and ends the script: exit
#                         code 1 when one failed
# On an X display, with wait_seconds, tool_seconds and title set:
#   tool COMMAND...       runs COMMAND, killed after tool_seconds
#   xwindow ARGUMENT...   xwindow.py, what a window manager would do
#   titled_windows        the visible windows titled $title, one id a line,
#                         once there is one (none when the program ends or
#                         wait_seconds pass)
#   settle [SIZE [WHY]]   waits until the window has handled what was sent to
#                         it and, when given a SIZE, has that client size (the
#                         script's client_size); fails the case otherwise
cases_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$cases_dir/xvfb.sh"
# The skip, and the places of the window that the cases click, in client
# pixels at 100 % (tests/desktop/points.py: test_box, next_button...).
source "$cases_dir/harness.sh"

need_tools() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
    done
}

need_xlib() {
    # Debian's own python3 has it; it may not be the first on the PATH.
    xpython=$(command -v /usr/bin/python3 || command -v python3)
    "$xpython" -c "import Xlib" 2>/dev/null || skip "python3-xlib is not installed (scripts/setup.sh installs it)"
}

open_run() {
    run_processes=("$@")
    local name
    for name in app_pid "$@"; do
        printf -v "$name" ''
    done
    tmp=$(mktemp -d)
    trap close_run EXIT
}

close_run() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
    local name
    for name in "${run_processes[@]}"; do
        end_process "$name"
    done
    rm -rf "$tmp"
}

end_process() {
    local pid=${!1:-}
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    printf -v "$1" ''
}

open_xvfb() {
    start_xvfb "$tmp" "$1" "$2"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$tmp/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    echo "Xvfb on $DISPLAY"
}

failures=0
case_name=
pass() { echo "PASS: $case_name${1:+: $1}"; }
fail() {
    echo "FAIL: $case_name: $*"
    echo "--- output of the program ---"
    cat "$tmp/app.log" 2>/dev/null
    echo "---"
    failures=$((failures + 1))
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

stop() {
    if [ -n "$app_pid" ]; then
        kill -KILL "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    app_pid=
}

ended() {
    local seconds=$1
    for _ in $(seq $((seconds * 50))); do
        alive || break
        sleep 0.02
    done
    if alive; then
        fail "still running ${seconds} s after $2"
        stop
        return 1
    fi
    wait "$app_pid"
    exit_code=$?
    app_pid=
}

steady() {
    local now last=
    for _ in $(seq $((wait_seconds * 10))); do
        now=$("$@") || return 1
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.05
    done
    echo "$now"
}

end_cases() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures case(s) failed"
        exit 1
    fi
    echo "all cases passed"
    exit 0
}

tool() { timeout -s KILL "$tool_seconds" "$@"; }
xwindow() { tool "$xpython" "$cases_dir/../e2e/xwindow.py" "$@"; }

titled_windows() {
    local found
    for _ in $(seq $((wait_seconds * 20))); do
        found=$(tool xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)
        [ -n "$found" ] && break
        alive || break
        sleep 0.05
    done
    echo "$found"
}

settle() {
    if ! xwindow ping "$window" "$wait_seconds" || ! xwindow ping "$window" "$wait_seconds"; then
        fail "no answer from the window"
        return 1
    fi
    [ -z "${1:-}" ] && return 0
    for _ in $(seq $((wait_seconds * 20))); do
        [ "$(client_size)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "client size $(client_size), expected $1${2:+ ($2)}"
    return 1
}
