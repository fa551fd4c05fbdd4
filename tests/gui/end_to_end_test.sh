#!/usr/bin/env bash
# The whole program as a user meets it: started on a real X display against
# a private print server, "作成" clicked with a real pointer event, and
# exactly one job of one page arrives that shows the first clock's rim where
# the page geometry puts it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The test runs whole on a private X display of its own.
if [ -z "${QUORRIN_TEST_XVFB:-}" ]; then
  QUORRIN_TEST_XVFB=1 exec xvfb-run -a -s "-screen 0 640x400x24" "$0" "$@"
fi
. "$here/../shell_support.sh"
program=$1
sheet_tool=$2
close_window=$3
server=$here/../print-server/print-server.sh
at_exit '"$server" stop "$work/cups" >/dev/null 2>&1'
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
export LC_ALL=C.UTF-8

"$server" start "$work/cups" >/dev/null || { fail "print server did not start"; exit 1; }
export CUPS_SERVER=$work/cups/cups.sock

QT_QPA_PLATFORM=xcb "$program" 2>"$work/stderr" &
pid=$!
at_exit '[ -n "$pid" ] && kill "$pid" 2>/dev/null'

window_shown() {
  window=$(xdotool search --onlyvisible --name '^Quorrin作成' | head -n 1)
  [ -n "$window" ]
}
job_arrived() {
  ls "$work"/cups/out/*.pdf >/dev/null 2>&1
}
program_gone() {
  ! kill -0 "$pid" 2>/dev/null
}

wait_until 20 "the window" window_shown || exit 1
sleep 0.5
# The middle of "作成", scaled as the window is.
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$(( (176 * 2 + 137) * WIDTH / 337 / 2 ))
y=$(( (112 * 2 + 41) * HEIGHT / 338 / 2 ))
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_until 20 "a job at the print server after a click on 作成" job_arrived
sleep 0.5
"$close_window" "$window"
wait_until 10 "the program's end when its window was closed" program_gone || exit 1
wait "$pid"
status=$?
pid=

[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/stderr")"
mapfile -t jobs < <("$server" jobs "$work/cups")
[ "${#jobs[@]}" = 1 ] || fail "${#jobs[@]} jobs arrived, not one"
file=$(printf '%s\n' "${jobs[0]:-}" | cut -f3)
title=$(printf '%s\n' "${jobs[0]:-}" | cut -f2)
[ -z "$title" ] || fail "job title is '$title'"
[ -f "$file" ] || { fail "no job file"; exit 1; }
[ "$(pdfinfo "$file" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the job is not one page"

# Where the first clock's rim starts: the display list of the same grid on
# the queue's printable area (4758 x 6817 at 600 dpi, 100 pixels in from
# the paper's corner).
read -r rim_x rim_y < <("$sheet_tool" --format ops --page 4758x6817 --seed 1 |
  sed -n '14s/^moveto //p')
pdftoppm -r 600 -gray -x $((rim_x + 100 - 4)) -y $((rim_y + 100 - 4)) -W 9 -H 9 "$file" "$work/rim"
pdftoppm -r 600 -gray -x 20 -y 20 -W 9 -H 9 "$file" "$work/corner"
darkest() { tail -c 81 "$1" | od -An -v -tu1 | tr -s ' ' '\n' | grep . | sort -n | head -n 1; }
[ "$(darkest "$work"/rim*.pgm)" -lt 64 ] || fail "no rim at ($rim_x, $rim_y)"
[ "$(darkest "$work"/corner*.pgm)" -gt 200 ] || fail "ink in the page corner"

exit $((failures > 0))
