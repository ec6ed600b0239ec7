#!/usr/bin/env bash
# Builds what is out of date, runs the benchmarks (no display needed) and
# writes their table, each case beside its floor with the ratio, to stdout and
# to docs/benchmarks.md. The benchmarks' own output goes to stderr; their JSON
# stays in build/bench-results/. Extra arguments go to every benchmark
# program, e.g. --benchmark_filter=paint; such a run prints its table but
# leaves docs/benchmarks.md alone.
set -euo pipefail
configure_args=()
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" >&2

results="$build_dir/bench-results"
mkdir -p "$results"
rm -f "$results"/*.json
programs=(bench_picture bench_window bench_model)
for p in "${programs[@]}"; do
    echo "== $p" >&2
    "$build_dir/bench/$p" --benchmark_min_time=0.2 \
        --benchmark_out="$results/$p.json" --benchmark_out_format=json "$@" >&2
done

jsons=()
for p in "${programs[@]}"; do
    # A filter that matches nothing in a program leaves no file.
    if [ -f "$results/$p.json" ]; then jsons+=("$results/$p.json"); fi
done
if [ ${#jsons[@]} -eq 0 ]; then
    echo "No benchmark ran." >&2
    exit 1
fi

# A benchmark names its floor in its label ("floor=<name>"); the floor's own
# row is not listed. Counters peak_MB and process_ms of a case and its floor
# give rows of their own. Times are real (wall-clock) time per iteration.
table=$(awk '
function value(line) {
    sub(/^[^:]*: */, "", line); sub(/,$/, "", line); sub(/^"/, "", line); sub(/"$/, "", line)
    return line
}
function nanoseconds(t, unit) {
    if (unit == "us") return t * 1e3
    if (unit == "ms") return t * 1e6
    if (unit == "s") return t * 1e9
    return t
}
function showTime(ns) {
    if (ns < 100) return sprintf("%.1f ns", ns)
    if (ns < 1e3) return sprintf("%.0f ns", ns)
    if (ns < 1e6) return sprintf("%.1f µs", ns / 1e3)
    return sprintf("%.2f ms", ns / 1e6)
}
function showRatio(r) {
    return r >= 100 ? sprintf("%.0f×", r) : sprintf("%.1f×", r)
}
function row(c, shownTime, shownFloor, ratio, floorName) {
    printf "| `%s` | %s | %s | %s | %s |\n", c, shownTime, shownFloor, ratio, floorName
}
/^  "context": \{/ { inContext = 1 }
inContext && /^    "num_cpus":/ { cpus = value($0) }
inContext && /^    "mhz_per_cpu":/ { mhz = value($0) }
/^  "benchmarks": \[/ { inContext = 0; inList = 1; next }
inList && /^    \{/ { name = ""; t = ""; unit = "ns"; label = ""; peak = ""; proc = ""; err = ""; kind = ""; next }
inList && /^      "name":/ { name = value($0); gsub(/\/(iterations:[0-9]+|manual_time|real_time)/, "", name) }
inList && /^      "run_type":/ { kind = value($0) }
inList && /^      "real_time":/ { t = value($0) }
inList && /^      "time_unit":/ { unit = value($0) }
inList && /^      "label":/ { label = value($0) }
inList && /^      "peak_MB":/ { peak = value($0) }
inList && /^      "process_ms":/ { proc = value($0) }
inList && /^      "error_message":/ { err = value($0) }
inList && /^    \}/ {
    if (kind == "aggregate") next
    if (!(name in seen)) { order[++count] = name; seen[name] = 1 }
    ns[name] = nanoseconds(t + 0, unit); error[name] = err; peakMB[name] = peak; processMs[name] = proc
    floorOf[name] = (label ~ /^floor=/) ? substr(label, 7) : ""
    isFloor[floorOf[name]] = 1
}
END {
    printf "Machine: %s CPUs at %s MHz, Qt offscreen. Wall-clock time per iteration; ratio = case / floor.\n\n", cpus, mhz
    print "| case | time | floor | ratio | floor case |"
    print "|---|---:|---:|---:|---|"
    for (i = 1; i <= count; ++i) {
        c = order[i]
        if (c in isFloor) continue
        f = floorOf[c]
        if (error[c] != "") { row(c, "error: " error[c], "", "", f); continue }
        if (f == "") { row(c, showTime(ns[c]), "–", "–", "–"); continue }
        if (!(f in ns) || error[f] != "") { row(c, showTime(ns[c]), "not run", "–", f); continue }
        row(c, showTime(ns[c]), showTime(ns[f]), showRatio(ns[c] / ns[f]), f)
        if (processMs[c] != "" && processMs[f] != "")
            row(c " (whole process, start to exit)", showTime(processMs[c] * 1e6), showTime(processMs[f] * 1e6),
                showRatio(processMs[c] / processMs[f]), f)
        if (peakMB[c] != "" && peakMB[f] != "")
            row(c " (peak memory, VmHWM)", sprintf("%.1f MB", peakMB[c]), sprintf("%.1f MB", peakMB[f]),
                showRatio(peakMB[c] / peakMB[f]), f)
    }
}' "${jsons[@]}")

if [ $# -eq 0 ]; then
    mkdir -p "$root/docs"
    {
        echo "# Benchmarks"
        echo
        echo "Written by \`./scripts/bench.sh\` on $(date -u +%Y-%m-%d); run it again to reproduce."
        echo "Each case is timed beside its floor, the same work with nothing of the program in it."
        echo
        echo "$table"
    } >"$root/docs/benchmarks.md"
fi
echo "$table"
