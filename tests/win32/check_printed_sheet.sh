#!/usr/bin/env bash
# One job as Wine's PostScript driver sends it for a default sheet (4 x 3 on
# the test queue's A4 at 600 dpi): PostScript, one page, an empty document
# title, and the first clock's rim where the geometry puts it with nothing
# outside it. Says what is wrong on standard error.
#
#   check_printed_sheet.sh JOB_FILE
set -uo pipefail
file=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../shell_support.sh"

head -c 4 "$file" | grep -q '^%!PS' || fail "$file: the job is not PostScript"
[ "$(grep -c '^%%Page:' "$file")" = 1 ] || fail "$file: the job has $(grep -c '^%%Page:' "$file") pages"
grep -q '^%%Title: *$' "$file" || fail "$file: the document title is not empty: $(grep '^%%Title' "$file")"
# The page at the queue's 600 dpi. The printable area starts 12 pt (100
# dots) from the left and the top of the paper; on its 4760 x 6814 dots
# a 4 x 3 grid has R = 557 and the first centre at (952, 1297).
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pnggray -r600 -sOutputFile="$work/page.png" "$file" ||
  fail "$file: ghostscript cannot render the job"
/usr/bin/python3 - "$work/page.png" <<'PY' || fail "$file: the first clock's rim is not where the geometry puts it"
import sys
from PIL import Image
page = Image.open(sys.argv[1])
px = page.load()
cx, cy, r = 100 + 952, 100 + 1297, 557
def dark(x, y): return px[x, y] < 128
import math
# On the axes the ticks run into the rim from inside, so there the rim's
# outer edge is checked (the pen is 8 dots wide: r + 3 or r + 4). Half-way
# between two minute ticks the rim is the only ink: its middle is at r.
problems = []
for quarter in range(4):
    for offset_deg, whole in ((0, False), (3, True)):
        angle = math.radians(quarter * 90 + offset_deg)
        dots = [t for t in range(r - 20, r + 21)
                if dark(round(cx + t * math.cos(angle)), round(cy + t * math.sin(angle)))]
        if not dots:
            problems.append(f"no rim at {quarter * 90 + offset_deg} degrees")
        elif whole and (abs((dots[0] + dots[-1]) / 2 - r) > 2 or not 5 <= len(dots) <= 12):
            problems.append(f"rim at {quarter * 90 + offset_deg} degrees covers {dots[0]}..{dots[-1]}")
        elif not whole and not r + 1 <= dots[-1] <= r + 6:
            problems.append(f"rim's outer edge at {quarter * 90} degrees is {dots[-1]}, not about {r + 4}")
for t in (r + 12, r + 18):
    for x, y in ((cx - t, cy), (cx, cy - t), (cx + t, cy)):
        if dark(x, y):
            problems.append(f"ink outside the rim at ({x},{y})")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
PY
exit $((failures > 0))
