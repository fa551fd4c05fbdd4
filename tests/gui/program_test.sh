#!/usr/bin/env bash
# The program as a user starts it, on a real X display: the window comes up
# with its caption and the program icon, and closing it ends the program
# with status 0.
set -uo pipefail
program=$1
close_window=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
# Under LeakSanitizer, what fontconfig keeps until the end is not a leak of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"

XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  program=$1 close_window=$2 work=$3
  QT_QPA_PLATFORM=xcb CUPS_SERVER=/nonexistent/cups.sock "$program" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorrin作成" | head -n 1)
  if [ -z "$window" ]; then
    echo "FAIL: no window came up" >&2
    kill "$pid"
    exit 1
  fi
  xdotool getwindowname "$window" >"$work/name"
  xprop -id "$window" _NET_WM_ICON | head -c 200 >"$work/icon"
  "$close_window" "$window"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end when its window was closed" >&2
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  echo $? >"$work/status"
' _ "$program" "$close_window" "$work" || exit 1

failures=0
if [ "$(cat "$work/name")" != "Quorrin作成　Ver1.02　2012.3.9" ]; then
  echo "FAIL: caption is '$(cat "$work/name")'" >&2
  failures=$((failures + 1))
fi
if ! grep -q 'Icon (16 x 16)' "$work/icon"; then
  echo "FAIL: the window has no icon" >&2
  failures=$((failures + 1))
fi
if [ "$(cat "$work/status")" != 0 ]; then
  echo "FAIL: exit status $(cat "$work/status")" >&2
  cat "$work/stderr" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
