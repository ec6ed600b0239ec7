#!/usr/bin/env bash
# Runs a command on an Xvfb of its own with the xcb platform: for the tests
# that need a real X display but drive the window themselves.
#
# Usage: run_on_xvfb.sh <command> [arguments]
# Exits 77 (ctest's SKIP_RETURN_CODE) when Xvfb is missing.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: run_on_xvfb.sh <command> [arguments]"; exit 2; }
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)"; exit 77; }

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$tmp" 10 1280x1024
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
