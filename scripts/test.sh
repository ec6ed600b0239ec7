#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test (no display needed; the end-to-end test brings its own Xvfb). Then
# builds everything but the benchmarks once more with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole suite again there; the "sanitize" presets
# in CMakePresets.json hold that build's options and the sanitizer settings
# that make any report fail its test.
set -euo pipefail
configure_args=(-DCOULOMB_WERROR=ON) # a warning fails the build here
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"

echo "=== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer ==="
cd "$root"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
