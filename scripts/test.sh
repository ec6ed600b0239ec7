#!/usr/bin/env bash
# Installs what the tests need and is missing, builds everything with
# warnings as errors, and runs every test (no display needed; the real-window
# tests bring their own Xvfb). Then builds everything but the benchmarks once
# more with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# and runs the whole suite again there; the "sanitize" presets in
# CMakePresets.json hold that build's options and the sanitizer settings that
# make any report fail its test.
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
