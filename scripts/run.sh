#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
configure_args=(-DCOULOMB_WERROR=OFF)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/app/zakon-kulona"
