# Sourced by the bash scripts of the desktop tests and the package checks:
# the one skip of tests/desktop/harness.py, and the window's places of
# tests/desktop/points.py as bash arrays (test_box=(600 20) ...).
#   skip MESSAGE        ends the test as skipped (exit 77, ctest's
#                       SKIP_RETURN_CODE), or under CI as failed
#   skip_case MESSAGE   says that one case cannot run here; returns 1 under
#                       CI, where that is a failure
desktop_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop" && pwd)
desktop_python() {
    command -v python3 >/dev/null || { echo "FAIL: python3 is not installed (Debian package python3)"; exit 1; }
    python3 "$@"
}
skip() { desktop_python "$desktop_dir/harness.py" skip "$*"; exit $?; }
skip_case() { desktop_python "$desktop_dir/harness.py" skip-case "$*"; }
eval "$(desktop_python "$desktop_dir/points.py")"
