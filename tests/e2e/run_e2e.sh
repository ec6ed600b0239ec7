#!/usr/bin/env bash
# The real program on a real X server: starts zakon-kulona under Xvfb with the
# xcb platform, finds its window by the title, checks the client size, and
# tries every way out of it, each in a fresh process:
#   "Выход" ends the process with exit code 0;
#   a double click on the window background ends it;
#   the window manager's close ends it;
#   a double click on a caption or a readout does not;
#   the close with the answer prompt open ends it too, every time, without a
#   window manager and under openbox;
#   the X server going away with the prompt open ends it with a message, a
#   non-zero exit code and, in the sanitizer build, no report;
# and the zoom: Ctrl+Plus twice makes the window 150 %, the screen has no room
# for a third step, and a click on a scroll bar's arrow still steps it by one;
# under openbox, with the answer prompt open, no form of the zoom's keys (Ctrl
# with the keypad's Plus and Minus, with Shift, or the main keys) types into
# its field or zooms the window.
# and the language: the window is titled in English on an English desktop,
# and in Russian there with --lang ru.
# There is no window manager under a bare Xvfb, so xwindow.py sends the
# WM_DELETE_WINDOW message that a window manager's close button sends; under
# openbox it asks the window manager to close the window, as a task bar does.
#
# Usage: run_e2e.sh <path to zakon-kulona>
# Exits 77 (ctest's SKIP_RETURN_CODE) when Xvfb or a tool it needs is missing.
set -uo pipefail

app=${1:?usage: run_e2e.sh <path to zakon-kulona>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
title='Закон Кулона'
# Arguments of the program in the case that starts it.
app_args=()
# Every wait below gives up after wait_seconds, and every X tool is killed
# after tool_seconds, so a case cannot hang; the program of a case is killed
# when the case is over, so none is left behind.
wait_seconds=${COULOMB_E2E_WAIT_SECONDS:-10}
tool_seconds=$((wait_seconds + 5))
# How often each close with the prompt open is tried, so that a race shows.
repeats=${COULOMB_E2E_REPEATS:-10}
# The close must end the program at once: within this many seconds.
close_seconds=2

# Client pixels at 96 dpi.
client_width=754
client_height=484
# The places clicked (exit_button, background, caption, readout; at 150 %
# zoomed_q1_right_arrow and zoomed_q1_rect) are tests/desktop/points.py's.

# The screen, and the window at 150 %; 175 % (1320 wide) does not fit.
screen=1280x1024
zoomed_width=1131
zoomed_height=726

source "$here/../support/cases.sh"
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)"
need_tools xdotool python3
need_xlib
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

open_run wm_pid xvfb_pid
open_xvfb "$wait_seconds" "$screen"
# A desktop that names no language: the program speaks Russian, whatever the
# language of the machine that runs the test.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

window=  # the X window of the case's program

# The client size of the window, as WIDTHxHEIGHT.
client_size() {
    local WIDTH= HEIGHT=
    eval "$(tool xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    echo "${WIDTH}x${HEIGHT}"
}

# What the window shows in a rectangle, once it stops changing.
shown() { steady xwindow pixels "$window" "$@"; }

# Starts the program and finds its one visible window by the title.
start() {
    case_name=$1
    "$app" "${app_args[@]}" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=
    local found size
    found=$(titled_windows)
    if [ -z "$found" ]; then
        fail "no visible window titled \"$title\""
        return 1
    fi
    if [ "$(wc -l <<<"$found")" -ne 1 ]; then
        fail "more than one visible window titled \"$title\": $(tr '\n' ' ' <<<"$found")"
        return 1
    fi
    window=$found
    size=$(client_size)
    if [ "$size" != "${client_width}x${client_height}" ]; then
        fail "client size $size, expected ${client_width}x${client_height}"
        return 1
    fi
}

# Waits for the program to end by itself, for up to $2 seconds (default
# wait_seconds); passes when its exit code is 0.
expect_exit() {
    ended "${2:-$wait_seconds}" "$1" || return
    if [ "$exit_code" -eq 0 ]; then
        pass "$1 ended it with exit code 0"
    else
        fail "$1 ended it with exit code $exit_code"
    fi
}

# Passes when the program is still running once it has handled everything
# sent to it so far: it answers a ping, and a second one after the events that
# came in with the first have been delivered; then it is closed and must end
# cleanly.
expect_running() {
    if ! xwindow ping "$window" "$wait_seconds" || ! xwindow ping "$window" "$wait_seconds" || ! alive; then
        fail "$1 ended it"
        stop
        return
    fi
    pass "still running after $1"
    xwindow close "$window"
    expect_exit "the close after $1"
}

click() { tool xdotool mousemove --window "$window" "$1" "$2" click 1; }
double_click() { tool xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 60 1; }

# Clicks at client coordinates (x y, and more pairs for more clicks in turn),
# also where a window manager has framed and moved the window: the client's
# position on the screen first.
click_client() {
    local origin steps=()
    origin=($(xwindow origin "$window")) || return 1
    while [ $# -ge 2 ]; do
        steps+=(mousemove "$((origin[0] + $1))" "$((origin[1] + $2))" click 1)
        shift 2
    done
    tool xdotool "${steps[@]}"
}

# The program's visible windows other than the main one: the answer prompt.
prompt_windows() { tool xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window"; }

# Ticks the first test, shows its question and opens the answer prompt; with
# "at once", returns as soon as it has clicked, with the prompt on its way.
open_prompt() {
    click_client "${test_box[@]}" "${next_button[@]}" "${answer_button[@]}"
    [ "${1:-}" = "at once" ] && return 0
    for _ in $(seq $((wait_seconds * 50))); do
        [ -n "$(prompt_windows)" ] && return 0
        alive || break
        sleep 0.02
    done
    fail "the answer prompt did not open"
    return 1
}

# The close of the main window with the prompt open, $repeats times, every
# other time sent while the prompt is still opening; $1 is the xwindow.py
# command that asks for it.
close_with_prompt_open() {
    local how=$1 label=$2 when
    for i in $(seq "$repeats"); do
        when=$([ $((i % 2)) -eq 0 ] && echo "at once" || echo "once it is up")
        if start "close with the prompt open, $label, run $i" && open_prompt "$when"; then
            xwindow "$how" "$window"
            expect_exit "the close ($when)" "$close_seconds"
        fi
        stop
    done
}

key() { tool xdotool key --clearmodifiers "$1"; }

# The different pictures that a window shows over 1.5 s, one digest a line:
# an open prompt's text field blinks its cursor, so an unchanged prompt shows
# one of the same two pictures.
pictures() {
    local WIDTH= HEIGHT=
    eval "$(tool xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    for _ in $(seq 15); do
        xwindow pixels "$1" 0 0 "$WIDTH" "$HEIGHT" || return 1
        sleep 0.1
    done | sort -u
}

# With the prompt open, the zoom's keys in every form: nothing typed in the
# prompt, the window at its size.
zoom_keys_in_prompt() {
    local prompt before after
    start "the zoom's keys in the prompt, $1" && open_prompt || return
    prompt=$(prompt_windows | head -n 1)
    tool xdotool windowfocus --sync "$prompt"
    settle
    before=$(pictures "$prompt") || { fail "cannot read the prompt"; return; }
    for k in ctrl+KP_Add ctrl+KP_Subtract ctrl+shift+KP_Add ctrl+shift+KP_Subtract ctrl+plus ctrl+equal ctrl+minus; do
        key "$k"
    done
    settle "${client_width}x${client_height}" || return
    after=$(pictures "$prompt") || { fail "cannot read the prompt"; return; }
    if [ -n "$(comm -13 <(echo "$before") <(echo "$after"))" ]; then
        fail "the prompt's field changed under the zoom's keys"
    else
        pass "the zoom's keys typed nothing into the prompt and zoomed nothing"
    fi
    key Escape
    expect_running "the zoom's keys in the prompt"
}

if start "window"; then
    pass "one window titled \"$title\", client size ${client_width}x${client_height}"
    xwindow close "$window"
    expect_exit "the window manager's close"
fi
stop

# LANGUAGE, not LANG: xdotool matches a UTF-8 title only in a UTF-8 locale.
title="Coulomb's Law"
if LANGUAGE=en start "an English desktop"; then
    pass "one window titled \"$title\""
    xwindow close "$window"
    expect_exit "the window manager's close"
fi
stop
title='Закон Кулона'
app_args=(--lang ru)
if LANGUAGE=en start "--lang ru on an English desktop"; then
    pass "one window titled \"$title\""
    xwindow close "$window"
    expect_exit "the window manager's close"
fi
stop
app_args=()

if start "exit button"; then
    click "${exit_button[@]}"
    expect_exit "a click on \"Выход\""
fi
stop

if start "background"; then
    double_click "${background[@]}"
    expect_exit "a double click on the background"
fi
stop

if start "caption"; then
    double_click "${caption[@]}"
    expect_running "a double click on the caption \"Заряд1=q1\""
fi
stop

if start "readout"; then
    double_click "${readout[@]}"
    expect_running "a double click on the readout Text1"
fi
stop

if start "zoom"; then
    tool xdotool windowfocus --sync "$window"
    key ctrl+plus
    key ctrl+plus
    if settle "${zoomed_width}x${zoomed_height}"; then
        pass "Ctrl+Plus twice: client size ${zoomed_width}x${zoomed_height}"
        key ctrl+plus
        settle "${zoomed_width}x${zoomed_height}" && pass "no third step on a ${screen} screen"
        # The arrow steps q1 by as much as the arrow keys do, which is one.
        at_zero=$(shown "${zoomed_q1_rect[@]}")
        click "${zoomed_q1_right_arrow[@]}"
        settle
        stepped=$(shown "${zoomed_q1_rect[@]}")
        key Left
        settle
        back=$(shown "${zoomed_q1_rect[@]}")
        key Right
        settle
        again=$(shown "${zoomed_q1_rect[@]}")
        if [ "$stepped" = "$at_zero" ]; then
            fail "a click on the arrow of HScroll1 did not change q1"
        elif [ "$back" != "$at_zero" ] || [ "$again" != "$stepped" ]; then
            fail "a click on the arrow of HScroll1 stepped q1 by another amount than an arrow key"
        else
            pass "a click on the arrow of HScroll1 at 150 % steps q1 by one"
        fi
    fi
    xwindow close "$window"
    expect_exit "the close after zooming"
fi
stop

close_with_prompt_open close "no window manager"

if command -v openbox >/dev/null; then
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm_pid=$!
    if xwindow wm "$wait_seconds"; then
        close_with_prompt_open wm-close "openbox"
        zoom_keys_in_prompt "openbox"
        stop
    else
        case_name="window manager"
        fail "openbox did not start: $(cat "$tmp/openbox.log")"
    fi
    end_process wm_pid
else
    case_name="window manager"
    skip_case "the close under a window manager (openbox is not installed; scripts/setup.sh installs it)" ||
        failures=$((failures + 1))
fi

# Last, as it takes the X server away: the program must notice, say so and
# end with an error, leaving no sanitizer report behind.
if start "X server gone" && open_prompt; then
    end_process xvfb_pid
    if ended "$wait_seconds" "the X server went away"; then
        if [ "$exit_code" -eq 0 ]; then
            fail "ended with exit code 0 after the X server went away"
        elif ! [ -s "$tmp/app.log" ]; then
            fail "ended with exit code $exit_code and no message"
        elif grep -q -E 'Sanitizer|runtime error' "$tmp/app.log"; then
            fail "a sanitizer report"
        else
            pass "ended with exit code $exit_code and the message: $(head -n 1 "$tmp/app.log")"
        fi
    fi
fi
stop

end_cases
