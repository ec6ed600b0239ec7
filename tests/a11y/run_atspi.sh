#!/usr/bin/env bash
# The window over AT-SPI, as a screen reader on a Linux desktop meets it: a
# desktop of the test's own (tests/support/session.sh: Xvfb, a private D-Bus
# session with the accessibility bus and its registry), the window on the xcb
# platform with Qt's AT-SPI bridge switched on, and a Python script of this
# folder (atspi_check.py unless named) reading and working it.
#
# Usage: run_atspi.sh <path to atspi_window> [script]
# Exits 77 (ctest's SKIP_RETURN_CODE) when a tool it needs is missing. Every
# wait gives up on its own, and the whole run is killed after total_seconds.
set -uo pipefail

app=${1:?usage: run_atspi.sh <path to atspi_window> [script]}
script=${2:-atspi_check.py}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wait_seconds=${COULOMB_ATSPI_WAIT_SECONDS:-10}
total_seconds=$((wait_seconds * 6 + 30))

source "$here/../support/session.sh"
need_session_tools
python=
# The Debian interpreter first: python3-gi is installed for it, not for others on the PATH.
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "Python's AT-SPI bindings are missing (Debian packages python3-gi and gir1.2-atspi-2.0)"
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

open_desktop "$wait_seconds"

# Inside the session: the window in the background, the reader in front; the
# window ends when the reader presses its exit button, or by its watchdog.
session() {
    "$app" "$((total_seconds - 5))" >"$tmp/app.log" 2>&1 &
    local app_pid=$!
    timeout -s KILL "$((total_seconds - 10))" "$python" "$here/$script" coulomb-atspi-window "$wait_seconds"
    local verdict=$?
    for _ in $(seq $((wait_seconds * 50))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.02
    done
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid"
    local code=$?
    echo "the window ended with exit code $code"
    if [ "$verdict" -ne 0 ]; then
        echo "--- output of the window ---"
        cat "$tmp/app.log"
        echo "---"
    fi
    return "$verdict"
}

run_session "$total_seconds" session app here python script wait_seconds total_seconds
finish $? "the window reads right over AT-SPI" "over AT-SPI"
