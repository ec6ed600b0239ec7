#!/usr/bin/env bash
# The real program as a native Wayland client: sway's headless backend for
# the compositor (run as an unprivileged user: sway refuses root), one
# virtual pointer and keyboard for the whole run (seat.py), screenshots by
# grim, and the window's size and place from sway's tree. The cases:
#   start-up: one window of 754 x 484, pixel for pixel the window of the same
#   program on Xvfb with the xcb platform;
#   a zoom step (Ctrl+Plus twice, 150 %) keeps its size when the answer
#   prompt opens;
#   a whole test from the pointer and the keyboard: seven prompts, each
#   answered, and the test box unticked again at the end;
#   the compositor's close with the prompt open ends the program.
#
# Usage: run_wayland.sh <path to zakon-kulona>
# Exits 77 (ctest's SKIP_RETURN_CODE) when a tool it needs is missing.
set -uo pipefail

app=${1:?usage: run_wayland.sh <path to zakon-kulona>}

# Qt 6.4's Wayland client has a race between its event thread and the main
# thread over a window's frame callback, which now and then ends a program
# with libwayland's assertion "wl_proxy_unref: Assertion `proxy->refcount >
# 0' failed" (seen once in about a dozen runs of the whole suite on a loaded
# machine, never in this script alone; fixed in later Qt). A run that fails
# on that assertion alone is run once more, and says so; any other failure
# stands.
if [ -z "${COULOMB_WAYLAND_RETRY:-}" ]; then
    first_run=$(mktemp)
    COULOMB_WAYLAND_RETRY=1 bash "${BASH_SOURCE[0]}" "$@" >"$first_run" 2>&1
    status=$?
    cat "$first_run"
    if [ $status -ne 0 ] && [ $status -ne 77 ] && grep -q "wl_proxy_unref: Assertion" "$first_run"; then
        echo "NOTE: the program ended on Qt 6.4's Wayland race above (libwayland's wl_proxy_unref assertion); once more:"
        COULOMB_WAYLAND_RETRY=2 bash "${BASH_SOURCE[0]}" "$@"
        status=$?
    fi
    rm -f "$first_run"
    exit $status
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
title='Закон Кулона'
wait_seconds=${COULOMB_WAYLAND_WAIT_SECONDS:-10}
# The close must end the program at once: within this many seconds.
close_seconds=2

# The output, and client pixels of the window at 100 % and at 150 %.
output_width=1280
output_height=1024
client_size=754x484
zoomed_size=1131x726
# The box of Check1 (test_box_rect), inside the information panel
# (panel_rect), a drag over its greeting (selection_from, selection_to):
# tests/desktop/points.py, as cases.sh reads it.

source "$here/../support/cases.sh"
need_tools sway swaymsg grim python3 Xvfb xdotool
plugin=
for dir in /usr/lib/*/qt6/plugins/platforms; do
    [ -e "$dir/libqwayland-generic.so" ] && plugin=$dir/libqwayland-generic.so
done
[ -n "$plugin" ] || skip "Qt's Wayland platform is not installed (Debian package qt6-wayland)"
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

open_run seat_pid sway_pid xvfb_pid
chmod 755 "$tmp"

# sway runs as an ordinary user: as root, Debian's "nobody", or where there
# is none the system user that scripts/setup.sh makes for it (add_sway_user).
# The program and the tools run as ourselves and reach the compositor by the
# path of its socket.
as_user=()
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
if [ "$(id -u)" -eq 0 ]; then
    user=nobody
    if ! id -u "$user" >/dev/null 2>&1; then
        user=coulomb-wayland
        id -u "$user" >/dev/null 2>&1 \
            || skip "no unprivileged user to run sway as (scripts/setup.sh adds $user: ./scripts/test.sh does)"
    fi
    chown "$user" "$runtime"
    as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
fi
cat >"$tmp/config" <<'EOF'
xwayland disable
default_border none
default_floating_border none
for_window [title=".*"] floating enable
EOF
chmod 644 "$tmp/config"
"${as_user[@]}" env -i PATH="$PATH" HOME="$tmp" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    sway -c "$tmp/config" >"$tmp/sway.log" 2>&1 &
sway_pid=$!
export WAYLAND_DISPLAY= SWAYSOCK=
for _ in $(seq $((wait_seconds * 50))); do
    WAYLAND_DISPLAY=$(ls "$runtime"/wayland-[0-9] 2>/dev/null | head -n 1)
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$WAYLAND_DISPLAY" ] && [ -n "$SWAYSOCK" ] && swaymsg -q -t get_version 2>/dev/null && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.02
done
if [ -z "$WAYLAND_DISPLAY" ] || ! swaymsg -q -t get_version 2>/dev/null; then
    echo "FAIL: sway did not start"
    cat "$tmp/sway.log"
    exit 1
fi
swaymsg -q output HEADLESS-1 resolution ${output_width}x${output_height} position 0 0 \
    || { echo "FAIL: sway has no output HEADLESS-1"; swaymsg -t get_outputs; exit 1; }
echo "sway on $WAYLAND_DISPLAY as ${user:-$(id -un)}"

# Our own runtime folder for the program: the compositor's is its user's.
export XDG_RUNTIME_DIR=$tmp/client-runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

coproc SEAT { exec python3 "$here/seat.py" "$output_width" "$output_height" 2>"$tmp/seat.log"; }
seat_pid=$SEAT_PID
# Waits until the compositor has taken everything sent so far.
seat() { echo "$*" >&"${SEAT[1]}"; }
seat_sync() {
    local answer=
    seat sync
    read -r -t "$wait_seconds" answer <&"${SEAT[0]}"
    [ "$answer" = ok ] || { echo "FAIL: the virtual seat gave no answer: $(cat "$tmp/seat.log")"; exit 1; }
}
seat_sync

# The program's windows in sway's tree, one a line: con_id x y width height
# title, x and y of the client area on the output.
windows() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(node):
    if node.get("pid") == pid and node.get("visible", True):
        r, w = node["rect"], node["window_rect"]
        print(node["id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$app_pid"
}
window=()  # con_id x y width height of the main window, as last looked up
main_window() {
    window=($(windows | awk -v t="$title" '{ w = $1 " " $2 " " $3 " " $4 " " $5; $1 = $2 = $3 = $4 = $5 = ""
                                            sub(/^ +/, ""); if ($0 == t) { print w; exit } }'))
    [ ${#window[@]} -eq 5 ]
}
size() { main_window && echo "${window[3]}x${window[4]}"; }
prompt_count() { windows | awk -v t="$title" '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); if ($0 != t) n++ } END { print n + 0 }'; }

# Waits up to wait_seconds for a condition (a command) to hold.
eventually() {
    for _ in $(seq $((wait_seconds * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
sized() { [ "$(size)" = "$1" ]; }
prompts() { [ "$(prompt_count)" = "$1" ]; }

# In the sanitizer build, leaks are told by the functions that made them
# (tests/lsan.supp names those of Qt's Wayland client): the slow unwinder
# finds them where the fast one stops in Qt's libraries, which keep no frame
# pointers.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

start() {
    case_name=$1
    # The window draws into shared memory; without this Qt would load
    # Mesa's EGL all the same, whose block LeakSanitizer reports once it is
    # unloaded, with no name to suppress it by.
    QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$app" >"$tmp/app.log" 2>&1 &
    app_pid=$!
    if ! eventually sized "$client_size"; then
        fail "no window titled \"$title\" of ${client_size}: $(windows | tr '\n' ';')"
        return 1
    fi
    main_window
    # The window's first frame on the screen.
    sleep 0.3
}

# Clicks at client pixels of the main window.
click() {
    seat move $((window[1] + $1)) $((window[2] + $2))
    seat_sync
    sleep 0.05
    seat click
    seat_sync
}
# A screenshot of the main window's client area, or of a rectangle of it
# (client pixels).
shot() {
    local file=$1
    shift
    if [ $# -eq 4 ]; then
        grim -g "$((window[1] + $1)),$((window[2] + $2)) $3x$4" "$file"
    else
        grim -g "${window[1]},${window[2]} ${window[3]}x${window[4]}" "$file"
    fi
}
# grim writes the same pixels to the same bytes.
digest() { sha1sum <"$1" | cut -d ' ' -f 1; }
# A digest of a rectangle of the main window, and the same once it stops
# changing.
shot_digest() { shot "$tmp/part.png" "$@" && digest "$tmp/part.png"; }
shown() { steady shot_digest "$@"; }

# Waits until a rectangle of the window ($2..$5) shows something other than
# the digest $1, and prints what it shows then (the digest $1 when it never
# changes).
changed_from() {
    local before=$1 now
    shift
    for _ in $(seq $((wait_seconds * 10))); do
        now=$(shown "$@")
        [ "$now" != "$before" ] && break
        sleep 0.05
    done
    echo "$now"
}
# Waits until a rectangle of the window ($2..$5) shows the digest $1.
comes_back_to() {
    local wanted=$1
    shift
    for _ in $(seq $((wait_seconds * 10))); do
        [ "$(shown "$@")" = "$wanted" ] && return 0
        sleep 0.05
    done
    return 1
}

# Opens the prompt of the next question: "Следующий вопрос", "Ввод ответа";
# at a zoom, the layout's points scaled by $1 per cent.
open_prompt() {
    local scale=${1:-100}
    click $((next_button[0] * scale / 100)) $((next_button[1] * scale / 100))
    click $((answer_button[0] * scale / 100)) $((answer_button[1] * scale / 100))
    eventually prompts 1
}

# --- start-up, beside the same program on X11 ---
if start "start-up"; then
    pass "one window titled \"$title\", client size $client_size"
    mkdir "$tmp/x11"
    start_xvfb "$tmp/x11" "$wait_seconds" 1280x1024
    QT_QPA_PLATFORM=xcb "$app" >"$tmp/x11.log" 2>&1 &
    x11_pid=$!
    x11_window=
    for _ in $(seq $((wait_seconds * 20))); do
        x11_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -n "$x11_window" ] && break
        sleep 0.05
    done
    if [ -z "$x11_window" ]; then
        fail "the program opened no window on Xvfb: $(cat "$tmp/x11.log")"
    else
        # Active, as the compositor makes the Wayland window, so that both show the focus ring.
        xdotool windowfocus --sync "$x11_window"
        differ=
        for _ in $(seq "$wait_seconds"); do
            sleep 0.5
            shot "$tmp/wayland.png"
            differ=$(python3 "$here/pixels.py" diff "$tmp/wayland.png" "$x11_window")
            [ "${differ%% *}" = 0 ] && break
        done
        if [ "${differ%% *}" = 0 ]; then
            pass "pixel for pixel the window on X11"
        else
            fail "$differ pixels differ from the window on X11"
        fi
    fi
    end_process x11_pid
    end_process xvfb_pid
    unset DISPLAY
fi
stop

# --- a zoom step, then the prompt ---
# The compositor sends the window's old size again when the prompt opens, and
# Qt obeys it as far as the window's minimum size, which is the zoom's layout.
if start "zoom"; then
    click 300 420 # the picture: the window has the keyboard
    seat ctrl plus
    seat ctrl plus
    seat_sync
    if ! eventually sized "$zoomed_size"; then
        fail "Ctrl+Plus twice: client size $(size), expected $zoomed_size"
    else
        pass "Ctrl+Plus twice: client size $zoomed_size"
        main_window
        click $((test_box[0] * 3 / 2)) $((test_box[1] * 3 / 2))
        if ! open_prompt 150; then
            fail "the answer prompt did not open"
        else
            sleep 0.5
            if sized "$zoomed_size"; then
                pass "the window keeps $zoomed_size while the prompt is open"
            else
                fail "the window became $(size) when the prompt opened, expected $zoomed_size"
            fi
        fi
    fi
fi
stop

# --- a whole test ---
if start "whole test"; then
    unticked=$(shown "${test_box_rect[@]}")
    click "${test_box[@]}"
    ticked=$(changed_from "$unticked" "${test_box_rect[@]}")
    answered=0
    if [ "$ticked" = "$unticked" ]; then
        fail "a click on \"Тест сила Кулона\" did not tick it"
    else
        for question in 1 2 3 4 5 6 7; do
            if ! open_prompt; then
                fail "the prompt of question $question did not open"
                break
            fi
            question_panel=$(shown "${panel_rect[@]}")
            seat key $((question % 3 + 1))
            seat key Return
            seat_sync
            if ! eventually prompts 0; then
                fail "the prompt of question $question did not close on Return"
                break
            fi
            answered=$question
        done
    fi
    if [ "$answered" = 7 ]; then
        if ! comes_back_to "$unticked" "${test_box_rect[@]}"; then
            fail "after the seventh answer \"Тест сила Кулона\" is still ticked"
        elif [ "$(changed_from "$question_panel" "${panel_rect[@]}")" = "$question_panel" ]; then
            fail "after the seventh answer the panel still shows the question"
        else
            pass "seven questions answered; the result shown and the test box unticked"
        fi
    fi
fi
stop

# --- the pointer over the window, and a selection ---
# A hand on the mouse: the pointer crosses the whole window and back, and a
# drag over the information panel selects its greeting, which becomes the
# primary selection (what a middle click pastes). The compositor's close then
# ends the program cleanly: in the sanitizer build, with no leak report.
if start "pointer and selection"; then
    unselected=$(shown "${panel_rect[@]}")
    seat move $((window[1] + 2)) $((window[2] + 2))
    seat glide $((window[1] + window[3] - 3)) $((window[2] + window[4] - 3)) 300
    seat glide $((window[1] + 2)) $((window[2] + window[4] / 2)) 300
    seat move $((window[1] + selection_from[0])) $((window[2] + selection_from[1]))
    seat press
    seat glide $((window[1] + selection_to[0])) $((window[2] + selection_to[1])) 100
    seat release
    seat_sync
    if [ "$(changed_from "$unselected" "${panel_rect[@]}")" = "$unselected" ]; then
        fail "a drag over the panel selected nothing"
    else
        swaymsg -q "[con_id=${window[0]}] kill"
        if ended "$close_seconds" "the close"; then
            if [ "$exit_code" -ne 0 ]; then
                fail "the close after the pointer and a selection ended the program with exit code $exit_code"
            elif grep -q -E 'Sanitizer|runtime error' "$tmp/app.log"; then
                fail "a sanitizer report after the pointer and a selection"
            else
                pass "the pointer crossed the window, a drag selected the greeting, and the close ended the program cleanly"
            fi
        fi
    fi
fi
stop

# --- the compositor's close with the prompt open ---
if start "close with the prompt open"; then
    click "${test_box[@]}"
    if ! open_prompt; then
        fail "the answer prompt did not open"
    else
        swaymsg -q "[con_id=${window[0]}] kill"
        if ended "$close_seconds" "the close"; then
            if [ "$exit_code" -eq 0 ]; then
                pass "the close ended the program with exit code 0"
            else
                fail "the close ended the program with exit code $exit_code"
            fi
        fi
    fi
fi
stop

end_cases
