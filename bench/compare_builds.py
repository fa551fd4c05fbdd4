#!/usr/bin/python3
"""This tree's sheet speed against an earlier revision's, side by side in one
run, so that both see the same machine load.

Builds the release sheet tool and bench/sheet_bench of REV in a worktree
under build/bench-base/, and of this tree beside it. Then, taking the
two builds in turn, it measures:

- sheet_bench: one 4 x 3 sheet into the recording printer (median of the
  repetitions, in microseconds);
- `quorrin-sheet --format ops` of a 100 x 100 sheet (median wall time);
- instructions for a 4 x 3 display list under callgrind, which do not depend
  on the load.

    bench/compare_builds.py [--base REV] [--rounds 5]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(*command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def build(source, binary_dir):
    run("cmake", "-S", source, "-B", binary_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DQUORRIN_BUILD_TESTS=OFF", stdout=subprocess.DEVNULL)
    run("cmake", "--build", binary_dir, "--target", "quorrin-sheet", "sheet_bench",
        stdout=subprocess.DEVNULL)
    return {"tool": os.path.join(binary_dir, "cli", "quorrin-sheet"),
            "bench": os.path.join(binary_dir, "bench", "sheet_bench")}


def sheet_bench_us(bench):
    out = run(bench, "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
              "--benchmark_format=json", capture_output=True, text=True).stdout
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            return entry["real_time"]
    raise SystemExit("sheet_bench gave no median")


def big_sheet_seconds(tool):
    start = time.perf_counter()
    run(tool, "--seed", "1", "--rows", "100", "--cols", "100", "--format", "ops", "-o",
        os.devnull)
    return time.perf_counter() - start


def instructions(tool):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        run("valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", tool, "--seed", "1",
            "--format", "ops", "-o", os.devnull, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        with open(out) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    raise SystemExit("callgrind gave no total")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", default="HEAD~1", help="the revision to compare with")
    parser.add_argument("--rounds", type=int, default=5)
    options = parser.parse_args()

    base_tree = os.path.join(ROOT, "build", "bench-base", "src")
    if os.path.exists(base_tree):
        run("git", "-C", ROOT, "worktree", "remove", "--force", base_tree)
    run("git", "-C", ROOT, "worktree", "add", "--detach", base_tree, options.base,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        builds = {"base": build(base_tree, os.path.join(ROOT, "build", "bench-base", "build")),
                  "this": build(ROOT, os.path.join(ROOT, "build", "bench-base", "this"))}
    finally:
        run("git", "-C", ROOT, "worktree", "remove", "--force", base_tree)

    results = {name: {"bench": [], "big": []} for name in builds}
    for _ in range(options.rounds):
        for name, paths in builds.items():
            results[name]["bench"].append(sheet_bench_us(paths["bench"]))
            results[name]["big"].append(big_sheet_seconds(paths["tool"]))
    counts = {name: instructions(paths["tool"]) for name, paths in builds.items()}

    print(f"base: {options.base}")
    for label, key, unit, scale in (("4 x 3 sheet into the recorder", "bench", "us", 1),
                                    ("100 x 100 display list", "big", "s", 1)):
        base = statistics.median(results["base"][key]) * scale
        this = statistics.median(results["this"][key]) * scale
        print(f"{label}: base {base:.3f} {unit}, this {this:.3f} {unit}, ratio {this / base:.3f}")
    print(f"instructions, 4 x 3 display list: base {counts['base']:,}, this {counts['this']:,}, "
          f"ratio {counts['this'] / counts['base']:.3f}")


if __name__ == "__main__":
    sys.exit(main())
