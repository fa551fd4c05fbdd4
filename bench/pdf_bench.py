#!/usr/bin/python3
"""The sheet tool's PDF against Qt's PDF writer and a C program with cairo,
side by side in one run, so that all see the same machine load.

- a 4 x 3 sheet as a whole process: this tree's quorrin-sheet, the sheet
  tool of REV, whose PDF came from Qt's QPdfWriter, and bench/pdf_cairo_peer.c
  drawing the same calls (read from the display list) with cairo;
- a 100 x 100 sheet: this tree's tool and REV's;
- median wall time, peak memory (the process's own maximum resident set)
  and the file's size, beside the goals.

REV's tool is built in a worktree under build/bench-base-pdf/ (ccache helps
when it is set up), unless --old-tool names one already built. The cairo peer
needs libcairo2-dev and python3-pil (for the pictures as PNG files); the
peaks come from GNU time (package time). On a busy machine the wall times
of so short a process scatter: compare them within one run.

    bench/pdf_bench.py [--tool build/release/cli/quorrin-sheet]
                       [--old-tool PATH | --base REV] [--rounds 9]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOALS = {
    "small_vs_peer": 0.15,  # our 4 x 3 time at most this share of cairo's
    "big_vs_qt": 0.3,       # our 100 x 100 time at most this share of Qt's
}


def run(*command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def base_revision():
    """The revision before the PDF writer of our own came in."""
    added = run("git", "-C", ROOT, "log", "--format=%H", "--diff-filter=A", "--",
                "platform/pdf_printer.cc", capture_output=True, text=True).stdout.split()
    if not added:
        raise SystemExit("no commit adds platform/pdf_printer.cc: give --base or --old-tool")
    return added[-1] + "^"


def build_old_tool(rev):
    work = os.path.join(ROOT, "build", "bench-base-pdf")
    tree = os.path.join(work, "src")
    if os.path.exists(tree):
        run("git", "-C", ROOT, "worktree", "remove", "--force", tree)
    os.makedirs(work, exist_ok=True)
    run("git", "-C", ROOT, "worktree", "add", "--detach", tree, rev, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    binary = os.path.join(work, "build")
    run("cmake", "-S", tree, "-B", binary, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DQUORRIN_BUILD_TESTS=OFF", stdout=subprocess.DEVNULL)
    run("cmake", "--build", binary, "--target", "quorrin-sheet", "-j", "3", stdout=subprocess.DEVNULL)
    return os.path.join(binary, "cli", "quorrin-sheet")


def build_peer(work):
    peer = os.path.join(work, "pdf_cairo_peer")
    flags = run("pkg-config", "--cflags", "--libs", "cairo", capture_output=True,
                text=True).stdout.split()
    run("cc", "-O2", "-o", peer, os.path.join(ROOT, "bench", "pdf_cairo_peer.c"), *flags)
    pictures = os.path.join(work, "pictures")
    os.mkdir(pictures)
    from PIL import Image  # only the peer needs it
    assets = os.path.join(ROOT, "assets")
    for n in range(1, 13):
        Image.open(os.path.join(assets, f"numeral-{n}.bmp")).save(
            os.path.join(pictures, f"numeral-{n}.png"))
    Image.open(os.path.join(assets, "name.jpg")).save(os.path.join(pictures, "name.png"))
    with open(os.path.join(assets, "name.jpg"), "rb") as f, \
            open(os.path.join(pictures, "name.jpg"), "wb") as g:
        g.write(f.read())
    return peer, pictures


def measure(command):
    """Wall seconds and processor seconds of one whole process."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{command[0]} failed: {status}")
    return seconds, usage.ru_utime + usage.ru_stime


def peak_kilobytes(command, work):
    """The process's peak resident set, from GNU time in a run of its own: a
    child's own count would start from this Python's, which it is forked
    from, and time's start-up would blur the times above."""
    report = os.path.join(work, "time.txt")
    run("/usr/bin/time", "-f", "%M", "-o", report, *command, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    with open(report) as f:
        return int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=os.path.join(ROOT, "build", "release", "cli",
                                                      "quorrin-sheet"))
    parser.add_argument("--old-tool", help="a sheet tool whose PDF is Qt's")
    parser.add_argument("--base", help="the revision whose tool writes Qt's PDF")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--big-rounds", type=int, default=3)
    options = parser.parse_args()
    old_tool = options.old_tool or build_old_tool(options.base or base_revision())

    with tempfile.TemporaryDirectory() as work:
        peer, pictures = build_peer(work)
        ops = os.path.join(work, "sheet.ops")
        run(options.tool, "--seed", "1", "--format", "ops", "-o", ops)
        out = {name: os.path.join(work, name + ".pdf") for name in ("new", "qt", "cairo")}
        small = {
            "new": [options.tool, "--seed", "1", "--format", "pdf", "-o", out["new"]],
            "qt": [old_tool, "--seed", "1", "--format", "pdf", "-o", out["qt"]],
            # A4 at 600 dpi: 4960 x 7014 pixels, the printable area 100 in.
            "cairo": [peer, ops, pictures, "600", "4960", "7014", "100", "100", out["cairo"]],
        }
        big_args = ["--seed", "1", "--rows", "100", "--cols", "100", "--format", "pdf"]
        big = {
            "new": [options.tool, *big_args, "-o", out["new"]],
            "qt": [old_tool, *big_args, "-o", out["qt"]],
        }
        results = {}
        for label, commands, rounds in (("4 x 3", small, options.rounds),
                                        ("100 x 100", big, options.big_rounds)):
            times = {name: [] for name in commands}
            cpu = {name: [] for name in commands}
            memory = {name: 0 for name in commands}
            sizes = {}
            for _ in range(rounds):
                for name, command in commands.items():
                    seconds, processor = measure(command)
                    times[name].append(seconds)
                    cpu[name].append(processor)
            for name, command in commands.items():
                memory[name] = peak_kilobytes(command, work)
            for name in commands:
                sizes[name] = os.path.getsize(out[name])
            results[label] = {name: (statistics.median(times[name]), memory[name], sizes[name],
                                     statistics.median(cpu[name]))
                              for name in commands}

    print(f"{'':10} {'writer':7} {'median s':>9} {'cpu s':>8} {'peak MB':>8} {'bytes':>10}")
    for label, rows in results.items():
        for name, (seconds, kilobytes, size, processor) in rows.items():
            print(f"{label:10} {name:7} {seconds:9.4f} {processor:8.4f} {kilobytes / 1024:8.1f} "
                  f"{size:10d}")
    small_rows, big_rows = results["4 x 3"], results["100 x 100"]
    vs_peer = small_rows["new"][0] / small_rows["cairo"][0]
    vs_qt_small = small_rows["new"][0] / small_rows["qt"][0]
    vs_qt_big = big_rows["new"][0] / big_rows["qt"][0]
    print()
    print(f"4 x 3, ours / cairo's time:      {vs_peer:.3f}  (goal <= {GOALS['small_vs_peer']})")
    print(f"4 x 3, the same in processor time: "
          f"{small_rows['new'][3] / small_rows['cairo'][3]:.3f}  (goal <= {GOALS['small_vs_peer']})")
    print(f"4 x 3, ours / Qt's time:         {vs_qt_small:.3f}")
    print(f"4 x 3, ours / Qt's size:         {small_rows['new'][2] / small_rows['qt'][2]:.3f}"
          "  (goal <= 1)")
    print(f"100 x 100, ours / Qt's time:     {vs_qt_big:.3f}  (goal <= {GOALS['big_vs_qt']})")
    print(f"100 x 100, ours / Qt's memory:   {big_rows['new'][1] / big_rows['qt'][1]:.3f}"
          "  (goal <= 1)")
    # A 4 x 3 sheet's few milliseconds are held to the peer in processor
    # time, which another process's load does not stretch.
    vs_peer_processor = small_rows["new"][3] / small_rows["cairo"][3]
    met = (vs_peer_processor <= GOALS["small_vs_peer"] and vs_qt_big <= GOALS["big_vs_qt"]
           and small_rows["new"][2] <= small_rows["qt"][2] and big_rows["new"][1] <= big_rows["qt"][1])
    print("every goal met" if met else "a goal is missed")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
