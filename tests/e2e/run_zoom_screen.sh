#!/usr/bin/env bash
# The real program's zoom against a real screen and window manager: Xvfb with
# openbox, which keeps a 40 px strip at the foot of the screen free as a
# panel would, so that the work area is the screen less 40 px. Each case runs
# in a fresh process:
#   maximise, zoom, un-maximise: the window comes back at the size of its
#     zoom (150 % after two steps up while maximised, 125 % after a step down
#     while maximised), and never becomes smaller than the zoom's layout;
#   the projector unplugged: xrandr takes the screen from 1920 x 1080 to
#     1024 x 768 under a window at 200 %; the window steps down to 125 %, the
#     largest that fits with its frame, lies inside the work area, and says so;
#   --zoom 200 on a 1366 x 768 screen: 150 % would fit without the frame but
#     not with it, so the window opens at 125 %, inside the work area, says
#     so, and a zoom step refuses 150 % too;
#   the answer prompt over a window in the screen's lower right corner lies
#     with its frame just inside the work area's corner: placed by its frame,
#     not by its inner size and a guess at the frame. (openbox itself keeps a
#     dialog inside the work area, so here a guess too big shows, not one too
#     small, as it would on Windows.)
#
# Usage: run_zoom_screen.sh <path to zakon-kulona>
# Exits 77 (ctest's SKIP_RETURN_CODE) when Xvfb or a tool it needs is missing.
set -uo pipefail

app=${1:?usage: run_zoom_screen.sh <path to zakon-kulona>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
title="Coulomb's Law"   # the window's title in English (--lang en below)
wait_seconds=${COULOMB_E2E_WAIT_SECONDS:-10}
tool_seconds=$((wait_seconds + 5))
panel=40

# Client sizes at the zooms (the places that the cases click are cases.sh's).
size_100=754x484
size_125=943x605
size_150=1131x726
size_200=1508x968

source "$here/../support/cases.sh"
need_tools Xvfb xdotool python3 openbox xprop xwininfo xrandr
need_xlib
[ -r /etc/xdg/openbox/rc.xml ] || skip "openbox's own configuration /etc/xdg/openbox/rc.xml is missing"
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

open_run wm_pid xvfb_pid
open_xvfb "$wait_seconds" 1920x1080
unset QT_SCALE_FACTOR
window=  # the X window of the case's program

# The default configuration of openbox with the strip at the foot kept free.
sed "s|<bottom>0</bottom>|<bottom>$panel</bottom>|" /etc/xdg/openbox/rc.xml >"$tmp/rc.xml"
openbox --sm-disable --config-file "$tmp/rc.xml" >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
if ! xwindow wm "$wait_seconds"; then
    echo "FAIL: openbox did not start: $(cat "$tmp/openbox.log")"
    exit 1
fi

# The screen's size as xrandr sets it: WIDTHxHEIGHT, within the 1920 x 1080
# that Xvfb started with.
screen_size() {
    local mode=$1
    if ! tool xrandr | grep -q "^ *$mode "; then
        tool xrandr --newmode "$mode" 0 "${mode%x*}" 0 0 0 "${mode#*x}" 0 0 0 &&
            tool xrandr --addmode screen "$mode" || return 1
    fi
    tool xrandr --output screen --mode "$mode" --fb "$mode"
}

# The work area as X Y WIDTH HEIGHT, once openbox has set it for a screen of
# $1, less the strip.
work_area() {
    local want="0, 0, ${1%x*}, $((${1#*x} - panel))" got
    for _ in $(seq $((wait_seconds * 20))); do
        got=$(tool xprop -root _NET_WORKAREA | sed -n 's/.*= \([0-9]*, [0-9]*, [0-9]*, [0-9]*\).*/\1/p')
        [ "$got" = "$want" ] && { tr -d ',' <<<"$got"; return 0; }
        sleep 0.05
    done
    echo "FAIL: the work area is \"$got\", not \"$want\"" >&2
    return 1
}

# A window's client rectangle on the screen as X Y WIDTH HEIGHT, and the
# frame round it as LEFT RIGHT TOP BOTTOM.
client_rect() {
    tool xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
frame_extents() { tool xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','; }
client_size() { local r; r=($(client_rect "$window")); echo "${r[2]}x${r[3]}"; }

# Whether the frame of window $1 lies inside the work area $2..$5. Sets
# frame (LEFT TOP RIGHT BOTTOM on the screen, right and bottom exclusive) and
# how (how it lies).
frame_inside() {
    local id=$1 ax=$2 ay=$3 aw=$4 ah=$5 c f
    frame=()
    c=($(client_rect "$id")) && f=($(frame_extents "$id")) || { how="no geometry for window $id"; return 1; }
    [ ${#f[@]} -eq 4 ] || { how="no frame round window $id"; return 1; }
    frame=($((c[0] - f[0])) $((c[1] - f[2])) $((c[0] + c[2] + f[1])) $((c[1] + c[3] + f[3])))
    how="frame from ${frame[0]},${frame[1]} to ${frame[2]},${frame[3]}, work area ${aw}x${ah}+${ax}+${ay}"
    [ "${frame[0]}" -ge "$ax" ] && [ "${frame[1]}" -ge "$ay" ] && [ "${frame[2]}" -le $((ax + aw)) ] &&
        [ "${frame[3]}" -le $((ay + ah)) ]
}

# Starts the program with the arguments given and finds its window.
start() {
    case_name=$1
    shift
    # In English, the language of the messages this script looks for.
    "$app" --lang en "$@" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    window=
    local found
    found=$(titled_windows)
    if [ -z "$found" ] || [ "$(wc -l <<<"$found")" -ne 1 ]; then
        fail "not one visible window titled \"$title\": \"$found\""
        return 1
    fi
    window=$found
    settle
}

key() {
    tool xdotool windowfocus --sync "$window"
    tool xdotool key --clearmodifiers "$1"
}

# Whether the window manager has the window maximised.
maximised() { tool xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

# A double click on the window's title bar, which maximises it or brings it
# back, as openbox does by default; waits for the new state ($1: yes or no).
toggle_maximised() {
    local c f
    c=($(client_rect "$window")) && f=($(frame_extents "$window")) || return 1
    tool xdotool mousemove "$((c[0] + c[2] / 2))" "$((c[1] - f[2] / 2))" click --repeat 2 --delay 80 1
    for _ in $(seq $((wait_seconds * 20))); do
        if maximised; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
        sleep 0.05
    done
    fail "the window is $([ "$1" = yes ] && echo "not ")maximised after a double click on its title bar"
    return 1
}

# The smallest size that the window asks the window manager for.
minimum_size() {
    tool xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p'
}

said() { grep -qF -- "$1" "$tmp/app.log"; }

# --- maximise, zoom, un-maximise ---
if start "maximise, zoom, un-maximise" && settle "$size_100"; then
    if toggle_maximised yes; then
        key ctrl+plus
        key ctrl+plus
        settle && toggle_maximised no &&
            settle "$size_150" "two steps up while maximised, then back" &&
            pass "two steps up while maximised: back at $size_150"
    fi
    if [ "$(client_size)" = "$size_150" ] && toggle_maximised yes; then
        key ctrl+minus
        settle && toggle_maximised no &&
            settle "$size_125" "a step down while maximised, then back" &&
            pass "a step down while maximised: back at $size_125"
    fi
    min=$(minimum_size)
    if [ "$min" = "$size_125" ]; then
        pass "the window asks for no less than its layout at 125 %, $size_125"
    else
        fail "the smallest size it asks for is \"$min\", not $size_125"
    fi
fi
stop

# --- the screen shrinks under the window ---
if start "projector unplugged" --zoom 200 && settle "$size_200"; then
    tool xdotool windowmove "$window" 300 40
    settle
    if screen_size 1024x768 && area=($(work_area 1024x768)); then
        if settle "$size_125" "200 % on a 1024 x 768 screen"; then
            if ! frame_inside "$window" "${area[@]}"; then
                fail "at 125 % it sticks out of the screen: $how"
            elif ! said "the screen no longer holds the window at 200 %; it is now at 125 %"; then
                fail "it did not say that it stepped down"
            else
                pass "from 200 % down to 125 %, inside the screen, and said so"
            fi
        fi
    else
        fail "xrandr could not make the screen 1024 x 768"
    fi
fi
stop

# --- --zoom with the frame counted ---
if screen_size 1366x768 && area=($(work_area 1366x768)); then
    if start "--zoom 200 on 1366 x 768" --zoom 200 && settle "$size_125" "--zoom 200 on 1366 x 768"; then
        if ! frame_inside "$window" "${area[@]}"; then
            fail "it sticks out of the work area: $how"
        elif ! said "--zoom 200 does not fit on this screen; the window opens at 125 %."; then
            fail "it did not say that it opens at 125 %"
        else
            pass "opens at 125 %, inside the work area, and says so"
        fi
        key ctrl+plus
        settle "$size_125" "a step up from 125 %" && pass "a step up refuses 150 % as well"
    fi
    stop

    # --- the answer prompt in the screen's corner ---
    if start "prompt in the corner" && settle "$size_100"; then
        tool xdotool windowmove "$window" 740 250
        settle
        origin=($(client_rect "$window"))
        for step in test_box next_button answer_button; do
            declare -n at=$step
            tool xdotool mousemove "$((origin[0] + at[0]))" "$((origin[1] + at[1]))" click 1
            unset -n at
        done
        prompt=
        for _ in $(seq $((wait_seconds * 20))); do
            prompt=$(tool xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1)
            [ -n "$prompt" ] && [ -n "$(frame_extents "$prompt")" ] && break
            sleep 0.05
        done
        if [ -z "$prompt" ]; then
            fail "the answer prompt did not open"
        else
            xwindow ping "$window" "$wait_seconds" >/dev/null
            if ! frame_inside "$prompt" "${area[@]}"; then
                fail "the prompt sticks out of the work area: $how"
            elif [ "${frame[2]}" -ne $((area[0] + area[2])) ] || [ "${frame[3]}" -ne $((area[1] + area[3])) ]; then
                fail "the prompt's frame is not moved just inside the work area's corner: $how"
            else
                pass "the prompt's frame lies in the work area's corner: $how"
            fi
        fi
    fi
    stop
else
    case_name="1366 x 768"
    fail "xrandr could not make the screen 1366 x 768"
fi

end_cases
