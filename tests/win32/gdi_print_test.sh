#!/usr/bin/env bash
# The Windows sheet tool prints through GDI under Wine, on a private print
# server whose queue takes the PostScript that Wine's driver sends: one job
# of one page with an empty title, the first clock's rim where the geometry
# puts it; the printers are listed; no printers and a gone printer fail
# with their messages and print nothing.
#
#   gdi_print_test.sh WINDOWS_TOOL PRINTER_TESTS
set -uo pipefail
tool=$1
printer_tests=$2
here=$(cd "$(dirname "$0")" && pwd)
server=$here/../print-server/print-server.sh
. "$here/../wine/wine-env.sh" "${WINEPREFIX:-}" || exit 1
work=$(mktemp -d)
dir=$work/cups
export PRINT_SERVER_PPD=$here/../print-server/capture-ps.ppd
trap '"$server" stop "$dir"; rm -rf "$work"' EXIT
eval "$("$server" start "$dir")" || exit 1
unset PRINTER LPDEST
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run() {  # run ARGS...: sets status, out and err
  "$QUORRIN_WINE" "$tool" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

run --list-printers
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "* capture" ] ||
  fail "--list-printers: status $status, '$(cat "$work/out")' '$(cat "$work/err")'"

run --printer --seed 123456789
[ "$status" = 0 ] || fail "--printer: status $status, '$(cat "$work/err")'"
"$server" jobs "$dir" >"$work/jobs"
if [ "$(wc -l <"$work/jobs")" != 1 ]; then
  fail "expected one job, got: $(cat "$work/jobs")"
else
  # Fields by cut: read would merge the tabs around an empty title.
  title=$(cut -f2 "$work/jobs")
  file=$(cut -f3 "$work/jobs")
  [ -z "$title" ] || fail "job title '$title', not empty"
  head -c 4 "$file" | grep -q '^%!PS' || fail "the job is not PostScript"
  [ "$(grep -c '^%%Page:' "$file")" = 1 ] || fail "the job has $(grep -c '^%%Page:' "$file") pages"
  grep -q '^%%Title: *$' "$file" || fail "the document title is not empty: $(grep '^%%Title' "$file")"
  # The page at the queue's 600 dpi. The printable area starts 12 pt (100
  # dots) from the left and the top of the paper; on its 4760 x 6814 dots
  # a 4 x 3 grid has R = 557 and the first centre at (952, 1297).
  gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pnggray -r600 -sOutputFile="$work/page.png" "$file" ||
    fail "ghostscript cannot render the job"
  /usr/bin/python3 - "$work/page.png" <<'PY' || fail "the first clock's rim is not where the geometry puts it"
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
fi

# The printer's own cases; of their jobs one is printed and one cancelled.
"$QUORRIN_WINE" "$printer_tests" >"$work/printer-tests" 2>&1 </dev/null ||
  fail "the printer's cases: $(grep -E 'Failure|FAILED|Expected|Which is|  ' "$work/printer-tests" | head -n 20)"
[ "$("$server" jobs "$dir" | wc -l)" = 2 ] || fail "jobs after the printer's cases: $("$server" jobs "$dir")"

# A printer that has gone since the program started: the spooler may still
# offer it, so the job must be checked to its end.
"$server" add-queue "$dir" other >/dev/null
"$server" delete-queue "$dir" capture
run --printer other --seed 1
[ "$status" = 0 ] || fail "--printer other: status $status, '$(cat "$work/err")'"
run --printer capture --seed 1
[ "$status" = 1 ] && [ -s "$work/err" ] || fail "a gone printer: status $status, '$(cat "$work/err")'"
"$server" delete-queue "$dir" other
run --printer --seed 1
[ "$status" = 1 ] && [ "$(cat "$work/err")" = "quorrin-sheet: デフォルトプリンタが存在しません" ] ||
  fail "no printers: status $status, '$(cat "$work/err")'"
[ "$("$server" jobs "$dir" | wc -l)" = 3 ] || fail "jobs after the failures: $("$server" jobs "$dir")"

exit $((failures > 0))
