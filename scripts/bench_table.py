#!/usr/bin/env python3
"""Prints the benchmark table of docs/benchmarks.md from Google Benchmark JSON files.

A benchmark names its floor in its label ("floor=<name>"); the floor's own
row is not listed. Counters peak_MB and process_ms of a case and its floor
give rows of their own. Times are real (wall-clock) time per iteration; a
case with an "instructions" counter (counted by callgrind) shows that count
in place of a time.

    bench_table.py [--platform=NAME[:PROGRAM,...]]... RESULT.json...

--platform names the Qt platform that the programs ran on, for the table's
heading: NAME alone for all of them, NAME:PROGRAM,... for those programs.
"""
import json
import re
import sys

NS_PER_UNIT = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def show_time(ns):
    if ns < 100:
        return "%.1f ns" % ns
    if ns < 1e3:
        return "%.0f ns" % ns
    if ns < 1e6:
        return "%.1f µs" % (ns / 1e3)
    return "%.2f ms" % (ns / 1e6)


def show_ratio(r):
    if r >= 100:
        return "%.0f×" % r
    return "%.1f×" % r if r >= 10 else "%.2f×" % r


def show_count(n):
    if n >= 1e6:
        return "%.2f M instr." % (n / 1e6)
    return "%.0f k instr." % (n / 1e3)


def row(case, time, floor_time, ratio, floor):
    return "| `%s` | %s | %s | %s | %s |" % (case, time, floor_time, ratio, floor)


def table(paths, platforms=()):
    context = {}
    runs = {}  # name -> the run's fields, in the order first seen
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        context = data.get("context", context)
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            name = re.sub(r"/(iterations:[0-9]+|manual_time|real_time)", "", b["name"])
            label = b.get("label", "")
            runs[name] = {
                "ns": b.get("real_time", 0) * NS_PER_UNIT.get(b.get("time_unit", "ns"), 1),
                "error": b.get("error_message", ""),
                "floor": label[len("floor="):] if label.startswith("floor=") else "",
                "peak_MB": b.get("peak_MB"),
                "process_ms": b.get("process_ms"),
                "instructions": b.get("instructions"),
            }
    floors = {r["floor"] for r in runs.values()}

    lines = [
        "Machine: %s CPUs at %s MHz; Qt platform: %s. Wall-clock time per iteration, or instructions "
        "counted by callgrind; ratio = case / floor, both measured in the same run."
        % (context.get("num_cpus", ""), context.get("mhz_per_cpu", ""), ", ".join(platforms) or "offscreen"),
        "",
        "| case | time | floor | ratio | floor case |",
        "|---|---:|---:|---:|---|",
    ]
    for name, run in runs.items():
        if name in floors:
            continue
        floor = run["floor"]
        if run["error"]:
            lines.append(row(name, "error: " + run["error"], "", "", floor))
        elif not floor:
            lines.append(row(name, show_time(run["ns"]), "–", "–", "–"))
        elif floor not in runs or runs[floor]["error"]:
            lines.append(row(name, show_time(run["ns"]), "not run", "–", floor))
        elif run["instructions"] is not None and runs[floor]["instructions"]:
            base = runs[floor]
            lines.append(row(name, show_count(run["instructions"]), show_count(base["instructions"]),
                             show_ratio(run["instructions"] / base["instructions"]), floor))
        else:
            base = runs[floor]
            lines.append(row(name, show_time(run["ns"]), show_time(base["ns"]), show_ratio(run["ns"] / base["ns"]), floor))
            if run["process_ms"] is not None and base["process_ms"] is not None:
                lines.append(row(name + " (whole process, start to exit)", show_time(run["process_ms"] * 1e6),
                                 show_time(base["process_ms"] * 1e6), show_ratio(run["process_ms"] / base["process_ms"]),
                                 floor))
            if run["peak_MB"] is not None and base["peak_MB"] is not None:
                lines.append(row(name + " (peak memory, VmHWM)", "%.1f MB" % run["peak_MB"], "%.1f MB" % base["peak_MB"],
                                 show_ratio(run["peak_MB"] / base["peak_MB"]), floor))
    return "\n".join(lines)


if __name__ == "__main__":
    platforms = [a[len("--platform="):] for a in sys.argv[1:] if a.startswith("--platform=")]
    print(table([a for a in sys.argv[1:] if not a.startswith("--platform=")], platforms))
