#!/usr/bin/python3
"""Whole-process cost of the default 4 x 3 sheet as a PDF, as SVG and as a
600 dpi PNG, of a large grid (100 x 100 by default) in all three, where the
PNG's bands show, and of the display list at 12, 1,000 and 10,000 clocks:
median wall time of several runs, peak memory (the largest resident set,
getrusage), output size, and for SVG its element count. The display list
and SVG are written as they are made, so their peak should stay flat as the
grid grows.

    bench/sheet_output_bench.py [--tool build/release/cli/quorrin-sheet] [--runs 9]
                                [--big-grid 100x100|none] [--big-runs 1]
"""
import argparse
import os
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
    parser.add_argument("--big-grid", default="100x100", help="ROWSxCOLS, or none")
    parser.add_argument("--big-runs", type=int, default=1)
    options = parser.parse_args()
    grids = [("4x3", "4", "3", options.runs)]
    if options.big_grid != "none":
        rows, cols = options.big_grid.split("x")
        grids.append((options.big_grid, rows, cols, options.big_runs))
    with tempfile.TemporaryDirectory() as work:
        for grid, rows, cols, runs in grids:
            seconds_of = {}
            for fmt in ("pdf", "svg", "png"):
                output = os.path.join(work, "sheet." + fmt)
                seconds, megabytes, size = measure(
                    options.tool, runs,
                    ["--rows", rows, "--cols", cols, "--format", fmt, "-o", output], output)
                seconds_of[fmt] = seconds
                elements = ""
                if fmt == "svg":
                    with open(output, "rb") as f:
                        document = f.read()
                    count = document.count(b"<") - document.count(b"</") - document.count(b"<?")
                    elements = f", {count} elements"
                print(f"{grid} {fmt}: median {seconds:.3f} s, peak {megabytes:.1f} MB, "
                      f"{size} bytes{elements}")
            print(f"{grid} png/pdf time: {seconds_of['png'] / seconds_of['pdf']:.2f}, "
                  f"svg/pdf time: {seconds_of['svg'] / seconds_of['pdf']:.2f}")
        for rows, cols in ((4, 3), (40, 25), (100, 100)):
            output = os.path.join(work, "sheet.ops")
            seconds, megabytes, size = measure(
                options.tool, options.runs,
                ["--rows", str(rows), "--cols", str(cols), "--format", "ops", "-o", output], output)
            print(f"ops, {rows * cols} clocks: median {seconds:.3f} s, "
                  f"peak {megabytes:.1f} MB, {size} bytes")


if __name__ == "__main__":
    main()
