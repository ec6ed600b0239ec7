#!/usr/bin/env bash
# The program as a blind pupil meets it: Debian's screen reader Orca reads the
# real window on a desktop of this test's own (Xvfb, a private D-Bus session
# with the AT-SPI bus, the openbox window manager), with Orca's speech and
# braille output off and its debug log kept; orca_lesson.py works the window
# with keys and checks what Orca says.
#
# Usage: run_orca.sh <path to zakon-kulona> [ru|en]
# With "en" the program and Orca speak English, in a shorter lesson.
# Exits 77 (ctest's SKIP_RETURN_CODE) when a tool it needs is missing. Each
# wait inside gives up on its own; the whole run is killed after total_seconds.
set -uo pipefail

app=${1:?usage: run_orca.sh <path to zakon-kulona> [ru|en]}
lesson_language=${2:-ru}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wait_seconds=${COULOMB_ORCA_WAIT_SECONDS:-15}
total_seconds=${COULOMB_ORCA_TOTAL_SECONDS:-280}

source "$here/../support/session.sh"
need_session_tools
need openbox openbox
need xdotool xdotool
[ -x /usr/bin/orca ] || skip "Orca is not installed (Debian package orca)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "Orca's Python AT-SPI bindings are missing (Debian package python3-pyatspi)"
need espeak-ng espeak-ng
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

# A screen tall enough for the answer prompt to open below the panel whole.
open_desktop 10 1280x1024
# Orca speaks Russian, its own words and the role names alike (LANGUAGE=ru),
# in any UTF-8 locale but "C"; the Russian one where it is installed, else
# C.UTF-8, which is always there. (In a locale the C library lacks, the
# program's window titles reach the window manager garbled.)
if locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    export LANG=ru_RU.UTF-8
else
    export LANG=C.UTF-8
fi
unset LC_ALL LC_CTYPE LC_MESSAGES
export LANGUAGE=$lesson_language

# Inside the session: the window manager, then the lesson, which starts Orca
# and the program itself.
session() {
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    local wm_pid=$!
    for _ in $(seq 250); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.02
    done
    timeout -s KILL "$((total_seconds - 10))" /usr/bin/python3 "$here/orca_lesson.py" "$app" "$tmp" "$wait_seconds" "$lesson_language"
    local verdict=$?
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    if [ "$verdict" -ne 0 ]; then
        echo "--- output of the program ---"; cat "$tmp/program.out" 2>/dev/null
        echo "--- output of Orca ---"; tail -n 30 "$tmp/orca.out" 2>/dev/null
        echo "---"
    fi
    return "$verdict"
}

run_session "$total_seconds" session app here wait_seconds total_seconds lesson_language
verdict=$?
# COULOMB_ORCA_KEEP_LOG=FILE keeps Orca's whole debug log.
[ -n "${COULOMB_ORCA_KEEP_LOG:-}" ] && cp "$tmp/orca-debug.log" "$COULOMB_ORCA_KEEP_LOG" 2>/dev/null
finish "$verdict" "Orca speaks the whole lesson" "what Orca speaks"
