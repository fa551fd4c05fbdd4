#!/usr/bin/env bash
# The program as a user starts it, on a real X display: the window comes up
# with its caption and the program icon, and closing it ends the program
# with status 0.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The test runs whole on a private X display of its own.
if [ -z "${QUORRIN_TEST_XVFB:-}" ]; then
  QUORRIN_TEST_XVFB=1 exec xvfb-run -a -s "-screen 0 640x400x24" "$0" "$@"
fi
. "$here/../shell_support.sh"
program=$1
close_window=$2
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# Under LeakSanitizer, what fontconfig keeps until the end is not a leak of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"

QT_QPA_PLATFORM=xcb CUPS_SERVER=/nonexistent/cups.sock "$program" 2>"$work/stderr" &
pid=$!
at_exit '[ -n "$pid" ] && kill "$pid" 2>/dev/null'

window_shown() {
  window=$(xdotool search --onlyvisible --name '^Quorrin作成' | head -n 1)
  [ -n "$window" ]
}
program_gone() {
  ! kill -0 "$pid" 2>/dev/null
}

wait_until 20 "the window" window_shown || exit 1
check "caption is '$(xdotool getwindowname "$window")'" \
  test "$(xdotool getwindowname "$window")" = "Quorrin作成　Ver1.02　2012.3.9"
check "the window has no icon" grep -q 'Icon (16 x 16)' <(xprop -id "$window" _NET_WM_ICON | head -c 200)

"$close_window" "$window"
wait_until 10 "the program's end when its window was closed" program_gone || exit 1
wait "$pid"
status=$?
pid=
check "exit status $status" test "$status" = 0 || cat "$work/stderr" >&2

exit $((failures > 0))
