# Sourced by the package checks' bash script: the one skip of
# tests/desktop/harness.py.
#   skip MESSAGE   ends the test as skipped (exit 77, ctest's
#                  SKIP_RETURN_CODE), or under CI as failed
desktop_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop" && pwd)
desktop_python() {
    command -v python3 >/dev/null || { echo "FAIL: python3 is not installed (Debian package python3)"; exit 1; }
    python3 "$@"
}
skip() { desktop_python "$desktop_dir/harness.py" skip "$*"; exit $?; }
