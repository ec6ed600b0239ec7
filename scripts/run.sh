#!/usr/bin/env bash
# Installs what running needs and is missing, builds the program, and opens
# the window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages run
configure -DBUILD_TESTING=OFF -DCOULOMB_BUILD_BENCHMARKS=OFF -DCOULOMB_WERROR=OFF
cmake --build "$build_dir" -j "$jobs" --target coulomb
exec "$build_dir/app/zakon-kulona"
