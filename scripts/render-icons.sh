#!/usr/bin/env bash
# Draws the program's icon again into the files that the tree keeps under
# packaging/icons/, after a change of the icon code (app/icon.cpp): a PNG at
# each size that desktops ask for, the SVG, and the Windows icon
# (icoutils' icotool). ctest's packaging_icons fails until this has run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages icons
# The renderer is built with the tests.
configure -DBUILD_TESTING=ON >/dev/null
cmake --build "$build_dir" --target coulomb_render_icon -j "$jobs"
render=$build_dir/packaging/coulomb_render_icon
icons=$root/packaging/icons
name=zakon-kulona
mkdir -p "$icons"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
for size in 16 22 24 32 48 64 128 256; do
    "$render" "$size" "$icons/$name-$size.png"
done
"$render" 256 "$icons/$name.svg"
# The sizes Windows shows (list, task bar, desktop, large icons); the
# largest stored as PNG, as Windows takes it.
icotool -c -o "$icons/$name.ico" "$icons/$name-16.png" "$icons/$name-24.png" "$icons/$name-32.png" \
    "$icons/$name-48.png" "$icons/$name-64.png" -r "$icons/$name-256.png"
echo "Icons written to $icons"
