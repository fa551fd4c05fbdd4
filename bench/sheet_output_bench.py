#!/usr/bin/python3
"""Whole-process cost of the default 4 x 3 sheet as a PDF and as a 600 dpi
PNG, and of the display list at 12, 1,000 and 10,000 clocks: median wall
time of several runs, peak memory (the largest resident set, getrusage),
output size. The display list is written as it is made, so its peak should
stay flat as the grid grows.

    bench/sheet_output_bench.py [--tool build/release/cli/quorrin-sheet] [--runs 9]
"""
import argparse
import os
import resource
import statistics
import subprocess
import tempfile
import time


def measure(tool, runs, args, output):
    times = []
    peak_kb = 0
    for _ in range(runs):
        if os.path.exists(output):
            os.remove(output)
        start = time.perf_counter()
        proc = subprocess.Popen([tool, "--seed", "1", *args], stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        times.append(time.perf_counter() - start)
        if status != 0:
            raise SystemExit(f"{tool} {' '.join(args)} failed with status {status}")
        peak_kb = max(peak_kb, usage.ru_maxrss)
    return statistics.median(times), peak_kb / 1024, os.path.getsize(output)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", default="build/release/cli/quorrin-sheet")
    parser.add_argument("--runs", type=int, default=9)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        for label, fmt in (("pdf", "pdf"), ("png", "png")):
            output = os.path.join(work, "sheet." + fmt)
            seconds, megabytes, size = measure(
                options.tool, options.runs, ["--format", fmt, "-o", output], output)
            print(f"{label}: median {seconds:.3f} s, peak {megabytes:.1f} MB, {size} bytes")
        for rows, cols in ((4, 3), (40, 25), (100, 100)):
            output = os.path.join(work, "sheet.ops")
            seconds, megabytes, size = measure(
                options.tool, options.runs,
                ["--rows", str(rows), "--cols", str(cols), "--format", "ops", "-o", output], output)
            print(f"ops, {rows * cols} clocks: median {seconds:.3f} s, "
                  f"peak {megabytes:.1f} MB, {size} bytes")


if __name__ == "__main__":
    main()
