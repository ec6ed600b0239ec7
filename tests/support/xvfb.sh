# Sourced by the scripts that run a real window: start_xvfb DIR SECONDS [SIZE]
# starts an Xvfb of its own on a free display (-displayfd writes the number
# once the server accepts connections) with one screen of SIZE (WIDTHxHEIGHT,
# 1024x768 when not given), sets xvfb_pid and exports DISPLAY; it fails the
# test when the server does not come up within SECONDS. -noreset: an X server
# resets whenever its last client goes, and drops the connections that come
# in meanwhile; the scripts start one program after another, so on a busy
# machine the next one would now and then find no display.
start_xvfb() {
    local dir=$1 seconds=$2 size=${3:-1024x768}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq $((seconds * 50))); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.02
    done
    if ! [ -s "$dir/display" ]; then
        echo "FAIL: Xvfb did not start"; cat "$dir/xvfb.log"; exit 1
    fi
    export DISPLAY=:$(tr -d '[:space:]' <"$dir/display")
}
