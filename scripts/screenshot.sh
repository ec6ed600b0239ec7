#!/usr/bin/env bash
# Takes the README's screenshots: the real program under Xvfb, set as a pupil
# would set it with the mouse (force view, q1 = 8 nC, q2 = 6 nC, r = 25 cm).
# Needs the program built by run.sh or test.sh (in COULOMB_BUILD_DIR, build/
# by default), and xvfb, xdotool and imagemagick.
#     screenshot.sh [OUT.png]                 docs/screenshot.png by default
#     screenshot.sh --zoom PERCENT [OUT.png]  the window opened at that zoom,
#                                             docs/screenshot-PERCENT.png by default
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root/tests/support/xvfb.sh"
zoom=100
if [ "${1:-}" = "--zoom" ]; then
    zoom=${2:?usage: screenshot.sh [--zoom PERCENT] [OUT.png]}
    shift 2
fi
default_out=$root/docs/screenshot.png
[ "$zoom" -ne 100 ] && default_out=$root/docs/screenshot-$zoom.png
out=${1:-$default_out}
# Window pixels at 100 % to those at the zoom.
z() { echo $(($1 * zoom / 100)); }
width=$(z 754)
height=$(z 484)

tmp=$(mktemp -d)
app=
trap 'kill $app $xvfb_pid 2>/dev/null || true; rm -rf "$tmp"' EXIT
start_xvfb "$tmp" 10 "$((width + 100))x$((height + 100))"
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build_dir/app/zakon-kulona" --zoom "$zoom" &
app=$!
wid=
for _ in $(seq 50); do
    wid=$(xdotool search --name 'Закон Кулона' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
xdotool windowmove "$wid" 0 0
sleep 0.3
click() { xdotool mousemove "$(z "$1")" "$(z "$2")" click 1; }
repeat() { for _ in $(seq "$1"); do click "$2" "$3"; done; }
click 184 20           # the force view
repeat 8 148 96        # q1 up to 8
repeat 6 476 96        # q2 up to 6
repeat 20 181 96       # r down to 25
xdotool mousemove "$(z 700)" "$(z 470)"
sleep 0.5
import -window root -crop "${width}x${height}+0+0" +repage "$out"
echo "wrote $out"
