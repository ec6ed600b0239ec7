#!/usr/bin/env bash
# Installs what the tests need and is missing, builds everything with
# warnings as errors, and runs every test (no display needed; the real-window
# tests bring their own Xvfb). Then builds everything but the benchmarks once
# more with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# and runs the whole suite again there; the "sanitize" presets in
# CMakePresets.json hold that build's options and the sanitizer settings that
# make any report fail its test. Last, the Windows program: cross-built with
# its tests and run under Wine (scripts/windows.sh --test).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages test
configure -DBUILD_TESTING=ON -DCOULOMB_BUILD_BENCHMARKS=ON -DCOULOMB_WERROR=ON
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"

echo "=== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer ==="
cd "$root"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# The Windows program, cross-built and tested under Wine (scripts/windows.sh;
# the first run on a machine builds Qt for Windows once, which later runs
# reuse). Wine runs Windows x86_64 programs only on an x86_64 machine.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
    echo "=== the Windows program under Wine ==="
    "$root/scripts/windows.sh" --test
else
    echo "=== SKIP: the Windows program under Wine needs an amd64 machine, not $(dpkg --print-architecture) ==="
fi
