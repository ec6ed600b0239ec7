#!/usr/bin/env bash
# Installs what the benchmarks need and is missing, builds them, runs them (no
# display needed: the window's benchmarks run on the xcb platform, as a user's
# window does, under an Xvfb of their own; the others offscreen) and writes
# their table (scripts/bench_table.py), each case beside its floor with the
# ratio, to stdout and to docs/benchmarks.md, below the page's own text (all
# of it down to the line "## The last run", which stays as it is). The
# benchmarks' own output goes to stderr; their JSON stays in
# build/bench-results/. Extra arguments go to every benchmark
# program, e.g. --benchmark_filter=paint; such a run prints its table but
# leaves docs/benchmarks.md alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
programs=(bench_picture bench_window bench_model)
{
    install_packages bench
    configure -DCOULOMB_BUILD_BENCHMARKS=ON
    cmake --build "$build_dir" -j "$jobs" --target "${programs[@]}"
} >&2

# The window's benchmarks on a real X server; instructions are counted by
# callgrind (valgrind).
source "$root/tests/support/xvfb.sh"
xvfb_dir=$(mktemp -d)
start_xvfb "$xvfb_dir" 20 1280x1024 >&2
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$xvfb_dir"' EXIT
platform_of() { if [ "$1" = bench_window ]; then echo xcb; else echo offscreen; fi; }

results="$build_dir/bench-results"
mkdir -p "$results"
rm -f "$results"/*.json
for p in "${programs[@]}"; do
    echo "== $p" >&2
    QT_QPA_PLATFORM=$(platform_of "$p") "$build_dir/bench/$p" --benchmark_min_time=0.2 \
        --benchmark_out="$results/$p.json" --benchmark_out_format=json "$@" >&2
done

jsons=()
for p in "${programs[@]}"; do
    # A filter that matches nothing in a program leaves its file empty.
    if [ -s "$results/$p.json" ]; then jsons+=("$results/$p.json"); fi
done
if [ ${#jsons[@]} -eq 0 ]; then
    echo "No benchmark ran." >&2
    exit 1
fi

table=$(python3 "$root/scripts/bench_table.py" --platform="xcb (Xvfb) for the window" \
    --platform="offscreen for the picture and the model" "${jsons[@]}")

if [ $# -eq 0 ]; then
    page=$root/docs/benchmarks.md
    heading="## The last run"
    text=
    [ -f "$page" ] && text=$(sed "/^$heading\$/,\$d" "$page")
    [ -n "$text" ] || text="# Benchmarks"
    {
        echo "$text"
        echo
        echo "$heading"
        echo
        echo "Written by \`./scripts/bench.sh\` on $(date -u +%Y-%m-%d); run it again to reproduce."
        echo "Each case is measured beside its floor, the same work with nothing of the program in it."
        echo
        echo "$table"
    } >"$page.new"
    mv "$page.new" "$page"
fi
echo "$table"
