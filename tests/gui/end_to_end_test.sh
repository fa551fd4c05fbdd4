#!/usr/bin/env bash
# The whole program as a user meets it: started on a real X display against
# a private print server, "作成" clicked with a real pointer event, and
# exactly one job of one page arrives that shows the first clock's rim where
# the page geometry puts it.
set -uo pipefail
program=$1
sheet_tool=$2
close_window=$3
here=$(cd "$(dirname "$0")" && pwd)
server=$here/../print-server/print-server.sh
work=$(mktemp -d)
cleanup() {
  "$server" stop "$work/cups" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 0700 "$work/runtime"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
export LC_ALL=C.UTF-8

"$server" start "$work/cups" >/dev/null || { echo "FAIL: print server did not start" >&2; exit 1; }
export CUPS_SERVER=$work/cups/cups.sock

XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  program=$1 close_window=$2 work=$3
  QT_QPA_PLATFORM=xcb "$program" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorrin作成" | head -n 1)
  if [ -z "$window" ]; then
    echo "FAIL: no window came up" >&2
    kill "$pid"
    exit 1
  fi
  sleep 0.5
  # The middle of "作成", scaled as the window is.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$(( (176 * 2 + 137) * WIDTH / 337 / 2 ))
  y=$(( (112 * 2 + 41) * HEIGHT / 338 / 2 ))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  for _ in $(seq 200); do
    ls "$work"/cups/out/*.pdf >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  "$close_window" "$window"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end" >&2; kill "$pid"; exit 1; }
  wait "$pid"
  echo $? >"$work/status"
' _ "$program" "$close_window" "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status"): $(cat "$work/stderr")"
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
