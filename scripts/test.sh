#!/usr/bin/env bash
# The test command.
#   ./scripts/test.sh          every test, as CI runs it (.ci/run): about 27
#                              minutes on a fresh 2-core machine, which builds
#                              Qt for Windows once (CONTRIBUTING.md)
#   ./scripts/test.sh --quick  for everyday work: builds everything and runs
#                              the unit and offscreen window tests
# The Linux steps are workflow presets of CMakePresets.json (build/ and
# build-sanitize/); the Windows step is scripts/windows.sh --test
# (build-windows/). No display is needed: the window tests
# draw offscreen and the real-window ones bring their own X server or
# compositor. What the run changes on the machine is made, and printed, by
# scripts/setup.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
case ${1:-} in
    --quick) quick=1 ;;
    "") quick= ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
cd "$root"
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

# The packages of debian/control's test profile, and a user for sway.
install_packages test
add_sway_user

if [ -n "$quick" ]; then
    cmake --workflow --preset quick
    exit
fi

echo "=== everything, warnings as errors: every test ==="
cmake --workflow --preset default

echo "=== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer ==="
cmake --workflow --preset sanitize

# The Windows program, cross-built and tested under Wine (scripts/windows.sh;
# the first run on a machine builds Qt for Windows once, which later runs
# reuse). Wine runs Windows x86_64 programs only on an x86_64 machine.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
    echo "=== the Windows program under Wine ==="
    ./scripts/windows.sh --test
else
    echo "=== SKIP: the Windows program under Wine needs an amd64 machine, not $(dpkg --print-architecture) ==="
fi
