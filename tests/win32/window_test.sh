#!/usr/bin/env bash
# quorrin.exe under Wine and Xvfb, clicked through the X server as a user
# would and looked at from outside by window_probe.exe, printing on
# a private print server with a PostScript queue:
# - its windows, controls, focus and resources are as designed, and it
#   looks so on a screenshot (kept as window-under-wine.png);
# - 作成 prints one job of one page with an empty title and the first
#   clock's rim where the geometry puts it;
# - a second click while the first sheet is made is refused with
#   "現在印刷中です." and the first sheet comes out whole;
# - Tab goes round the controls in their order, the arrow keys move the
#   choice of times, and Enter presses the focused button;
# - プリンタ設定 opens the print setup dialog modal to the window: OK makes
#   its choice of landscape current, Cancel changes nothing;
# - three-digit counts show whole;
# - 0 rows gives "ゼロによる除算." and no job;
# - a queue deleted while the window runs gives the system's words, not
#   a sheet reported as printed;
# - closing the window ends the program with status 0;
# - with no printers 作成 gives "デフォルトプリンタが存在しません.";
# - no button is the default or the cancel one, letters do not go into the
#   counts, and the spin buttons step and take the focus into their edit;
# - minimised, the program goes down whole with its taskbar entry and comes
#   back with it, also when the launcher asks for it minimised; it starts
#   maximised when asked to;
# - at 144 dpi the window and its controls are half as large again.
#
#   window_test.sh QUORRIN_EXE WINDOW_PROBE
set -uo pipefail
program=$1
probe_exe=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_print_session.sh"
program_pid=
desktop='HKCU\Control Panel\Desktop'
normal_dpi() {
  "$QUORRIN_WINE" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
}
# A run cut short (ctest's timeout runs no trap) may have left 144 dpi.
normal_dpi
# The probe's complaints and Wine's, shown when something fails.
: >"$work/probe.err"
trap 'status=$?; [ "$status" = 0 ] || tail -n 20 "$work/probe.err" >&2
      [ -n "$program_pid" ] && probe terminate >/dev/null; normal_dpi; end_print_session' EXIT

probe() {
  "$QUORRIN_WINE" "$probe_exe" "$@" </dev/null 2>>"$work/probe.err"
}

# wait_until SECONDS COMMAND...: true once COMMAND is, false at the deadline.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Starts the program and waits for its main window, whose description goes
# to $work/form and whose client area's screen position to origin_x/y.
start_program() {
  "$QUORRIN_WINE" "$program" </dev/null >"$work/program.out" 2>&1 &
  program_pid=$!
  if ! probe form 30 >"$work/form"; then
    fail "no main window: $(cat "$work/form" "$work/program.out")"
    return 1
  fi
  read -r _ origin_x origin_y < <(grep '^origin ' "$work/form")
}

program_gone() {
  ! kill -0 "$program_pid" 2>/dev/null
}

no_main_window() {
  ! probe state >/dev/null
}

# Closes the main window and checks that the program ends with status 0,
# and that its window is gone, so that the next program's is not taken for
# it.
close_program() {
  probe close >/dev/null || fail "no main window to close"
  if ! wait_until 10 program_gone; then
    fail "the program did not end when its window closed"
    probe terminate >/dev/null
  fi
  wait "$program_pid"
  local status=$?
  program_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
  wait_until 5 no_main_window || fail "the main window stayed after the program ended"
}

# click X Y [xdotool click options]: a click at X, Y of the client area.
click() {
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click "${@:3}" 1
}

# Whether the program is minimised and its main window shown, on one line.
state() {
  probe state | tr '\n' ' '
}

# The one line of the main window's description that starts with WORD.
form_line() {
  probe form 0 | sed -n "s/^$1 //p"
}

# expect_line WORD TEXT WHAT: the description's WORD line becomes TEXT
# within 5 s, as the program takes the input it was given.
expect_line() {
  wait_until 5 form_line_is "$1" "$2" || fail "$3: '$(form_line "$1")', not '$2'"
}
form_line_is() {
  [ "$(form_line "$1")" = "$2" ]
}

# expect_control LINE WHAT: the description has LINE within 5 s.
expect_control() {
  wait_until 5 form_has "$1" || fail "$2: $(probe form 0 | grep '^control' | tr '\n' ';')"
}
form_has() {
  probe form 0 | grep -qxF -- "$1"
}

form_ready() {
  [ "$(form_line active)" = QuorrinForm ] && [ "$(probe boxes)" = 0 ]
}

# Waits until the main window is active and enabled again after a dialog,
# and a moment more: Wine takes the X server's focus change in its own
# time, and a click made before it is lost.
wait_for_form() {
  wait_until 5 form_ready || fail "the main window did not come back: $(form_line active)"
  sleep 0.5
}

jobs_count() {
  "$server" jobs "$dir" | wc -l
}

has_jobs() {
  [ "$(jobs_count)" -ge "$1" ]
}

# expect_jobs N WHAT: the server comes to hold N jobs (within 30 s) and no
# more. A job that should not have come is seen at the next one expected,
# since one program's jobs reach the server in order.
expect_jobs() {
  wait_until 30 has_jobs "$1" || fail "$2: $(jobs_count) jobs, not $1 ($(probe box 0 | tr '\n' ' '))"
  [ "$(jobs_count)" = "$1" ] || fail "$2: $(jobs_count) jobs, not $1"
}

last_job() {
  "$server" jobs "$dir" | tail -n 1 | cut -f3
}

# expect_box MESSAGE: a box with the error icon, captioned "Quorrin", saying
# MESSAGE (any text but the program's own messages when it is "*") with one
# OK button, modal to the main window; then OK is pressed.
expect_box() {
  if ! probe box 20 >"$work/box"; then
    fail "no box for '$1'"
    return
  fi
  local text
  text=$(sed -n 's/^text //p' "$work/box")
  if [ "$1" = "*" ]; then
    case $text in
      "" | ゼロによる除算. | 現在印刷中です. | デフォルトプリンタが存在しません.)
        fail "the box says '$text', not the system's words" ;;
    esac
  else
    [ "$text" = "$1" ] || fail "the box says '$text', not '$1'"
  fi
  local expected
  expected=$(printf 'box Quorrin\nbutton OK\nicon yes\n' | sort)
  [ "$(grep -v -e '^place ' -e '^owner ' -e '^text ' "$work/box" | sort)" = "$expected" ] ||
    fail "the box for '$1': $(cat "$work/box")"
  grep -q '^owner QuorrinForm disabled$' "$work/box" ||
    fail "the box for '$1' is not modal to the main window: $(grep '^owner' "$work/box")"
  probe ok >/dev/null || fail "OK did not close the box for '$1'"
}

# --- the window as designed -----------------------------------------------
start_program || exit 1
grep -v '^origin ' "$work/form" | diff -u "$here/window.expected" - >"$work/form.diff" || {
  fail "the window differs from its design:"
  cat "$work/form.diff" >&2
}
# The taskbar entry's window: "Quorrin" with MAINICON's two sizes, owning
# the main window, as the X server sees them.
app_window=$(xdotool search --name '^Quorrin$' | head -n 1)
main_window=$(xdotool search --name '^Quorrin作成' | head -n 1)
xprop -id "$app_window" _NET_WM_ICON >"$work/icon" 2>&1
grep -q 'Icon (32 x 32)' "$work/icon" && grep -q 'Icon (16 x 16)' "$work/icon" ||
  fail "the application window carries no 32 x 32 and 16 x 16 icon"
xprop -id "$main_window" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$app_window")$" ||
  fail "the main window does not belong to the application window"

# The resources in the file, as Windows reads them.
probe resources "$("$QUORRIN_WINE" winepath -w "$program" 2>/dev/null)" >"$work/resources"
sed '/^manifest$/,$d' "$work/resources" | diff -u "$here/quorrin-resources.expected" - >&2 ||
  fail "the version record or MAINICON differs, above"
for wanted in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
              'level="asInvoker"' '>PerMonitorV2' '>true/pm<'; do
  sed -n '/^manifest$/,$p' "$work/resources" | grep -qF -- "$wanted" ||
    fail "the manifest lacks $wanted"
done

import -window root "$work/screen.png" || fail "no screenshot"
/usr/bin/python3 - "$work/screen.png" "$origin_x" "$origin_y" window-under-wine.png <<'PY' ||
import sys
from PIL import Image
screen, x, y, keep = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
window = Image.open(screen).convert("RGB").crop((x, y, x + 337, y + 338))
window.save(keep)
px = window.load()
def count(box, colour):
    return sum(px[i, j] == colour for i in range(box[0], box[2]) for j in range(box[1], box[3]))
problems = []
for point in ((200, 250), (330, 330), (160, 10)):
    if px[point] != (0, 128, 0):
        problems.append(f"{point} is {px[point]}, not the green background")
checks = (
    ("the radio buttons' white text", (30, 20, 140, 220), (255, 255, 255), 300),
    ("the labels' white text", (176, 16, 256, 64), (255, 255, 255), 100),
    ("the caption line's yellow text", (8, 304, 330, 318), (255, 255, 0), 100),
    ("the spin edits' white digits", (272, 16, 305, 74), (255, 255, 255), 30),
)
for what, box, colour, least in checks:
    if count(box, colour) < least:
        problems.append(f"{what}: {count(box, colour)} pixels, fewer than {least}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
PY
  fail "the screenshot (kept as $PWD/window-under-wine.png)"

# --- a sheet ---------------------------------------------------------------
click 244 132
expect_jobs 1 "a click on 作成"
[ "$(probe boxes)" = 0 ] || fail "a box after a sheet: $(probe box 0)"
title=$("$server" jobs "$dir" | head -n 1 | cut -f2)
[ -z "$title" ] || fail "job title '$title', not empty"
"$here/check_printed_sheet.sh" "$(last_job)" || fail "the printed sheet, above"

# --- a second click while the first sheet is made --------------------------
# The second click is taken while the first job is under way, when the
# printer lets waiting messages through.
click 244 132 --repeat 2 --delay 30
expect_box "現在印刷中です."
expect_jobs 2 "two clicks"
"$here/check_printed_sheet.sh" "$(last_job)" || fail "the sheet printed under a second click, above"

# --- the keyboard ----------------------------------------------------------
for want in "Edit 4" "Edit 3" "Button プリンタ設定" "Button １分単位" "Button 作成"; do
  xdotool key Tab
  expect_line focus "$want" "Tab"
done
xdotool key shift+Tab
expect_line focus "Button １分単位" "Shift+Tab"
xdotool key Up
expect_control "control Button 16 153 121 32 radio on ５分単位" "Up did not choose ５分単位"
xdotool key Down
expect_control "control Button 16 185 121 32 radio on １分単位" "Down did not choose １分単位 again"
xdotool key Tab Return
expect_jobs 3 "Enter on 作成"
# No button is the window's cancel or default one: Esc does nothing, and
# Enter in a count prints nothing (seen at the next sheet).
xdotool key Escape
sleep 0.5
[ "$(state)" = "application normal form shown " ] && [ "$(probe boxes)" = 0 ] ||
  fail "Esc changed something: $(state), $(probe boxes) boxes"
xdotool key Tab Return
# The typing filter refuses a letter (with the system's beep) and takes
# the digit after it.
xdotool key End type a7
expect_line focus "Edit 47" "typing a7 after 4"
xdotool key BackSpace
expect_line focus "Edit 4" "BackSpace"

# --- the spin buttons -------------------------------------------------------
# A step when the press is let go over a half, and the focus goes into the
# edit, whatever had it.
xdotool key Tab
click 309 22
expect_line focus "Edit 5" "the upper half of SpinEdit1's button"
click 309 36
expect_line focus "Edit 4" "the lower half of SpinEdit1's button"

# --- the print setup dialog -------------------------------------------------
# dialog_click TEXT: a click in the middle of the dialog's control TEXT.
dialog_click() {
  local x y w h
  read -r x y w h < <(probe dialog 5 | awk -v text="$1" \
    '$1 == "child" && $NF == text { print $3, $4, $5, $6; exit }')
  if [ -z "$x" ]; then
    fail "the setup dialog has no '$1'"
    return 1
  fi
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
last_orientation() {
  grep -a -m 1 '^%%Orientation:' "$("$server" jobs "$dir" | tail -n 1 | cut -f3)"
}
last_orientation() {
  grep -a -m 1 '^%%Orientation:' "$(last_job)"
}
jobs=3
for answer in OK Cancel; do
  click 276 92
  probe dialog 20 >"$work/dialog" || { fail "プリンタ設定 opened no dialog"; break; }
  grep -q '^owner QuorrinForm disabled$' "$work/dialog" ||
    fail "the setup dialog is not modal: $(grep '^owner' "$work/dialog")"
  grep -q '^child ComboBox .* capture$' "$work/dialog" ||
    fail "the setup dialog does not show the current printer: $(grep ComboBox "$work/dialog")"
  if [ "$answer" = OK ]; then
    grep -q 'radio on P&ortrait$' "$work/dialog" || fail "the dialog does not start on portrait"
    dialog_click L\&andscape
  else
    grep -q 'radio on L&andscape$' "$work/dialog" || fail "landscape was not kept for the dialog"
    dialog_click P\&ortrait
  fi
  dialog_click "$answer"
  wait_for_form
  click 244 132
  jobs=$((jobs + 1))
  expect_jobs "$jobs" "a sheet after $answer in the setup dialog"
  [ "$(last_orientation)" = "%%Orientation: Landscape" ] ||
    fail "after $answer the sheet is $(last_orientation), not landscape"
done

# --- minimised and back -----------------------------------------------------
# As the minimise box and the taskbar entry would: under Wine without a
# window manager there is neither.
state_is() {
  [ "$(state)" = "$1" ]
}
probe minimize >/dev/null
wait_until 5 state_is "application minimised form hidden " || fail "minimised: $(state)"
probe restore >/dev/null
wait_for_form
state_is "application normal form shown " || fail "restored: $(state)"

# --- three digits show whole ------------------------------------------------
click 285 61
xdotool key End BackSpace BackSpace BackSpace type 200
click 285 29
xdotool key End BackSpace BackSpace BackSpace type 100
sleep 0.3
import -window root "$work/screen.png" || fail "no screenshot"
/usr/bin/python3 - "$work/screen.png" "$origin_x" "$origin_y" <<'PY' ||
import sys
from PIL import Image
screen, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
px = Image.open(screen).convert("RGB").load()
problems = []
# The white ink of each edit's text, from its frame to its button.
for top, text in ((16, "100"), (48, "200")):
    columns = [i for i in range(273, 305)
               if any(px[x + i, y + j] == (255, 255, 255) for j in range(top + 2, top + 24))]
    if not columns or columns[0] > 276 or columns[-1] - columns[0] < 24:
        problems.append(f"'{text}' shows as ink over columns {columns}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
PY
  fail "three digits do not show whole in the spin edits"
click 285 61
xdotool key End BackSpace BackSpace BackSpace type 3

# --- 0 rows ----------------------------------------------------------------
# Typed into たて問題数 (SpinEdit1) as a user would; then 4 again, and the
# sheet after it is the only one since the last.
click 285 29
xdotool key End BackSpace BackSpace BackSpace type 0
expect_control "control Edit 272 16 41 26 0" "typing 0 into SpinEdit1"
click 244 132
expect_box "ゼロによる除算."
click 285 29
xdotool key End BackSpace type 4
expect_control "control Edit 272 16 41 26 4" "typing 4 into SpinEdit1"
click 244 132
expect_jobs $((jobs + 1)) "a sheet after one with 0 rows"
jobs=$((jobs + 1))

# --- the printer goes while the program runs ----------------------------------
# The system may still offer it; the job must fail with the system's words
# rather than pass for printed.
"$server" delete-queue "$dir" capture
click 244 132
expect_box "*"
close_program

# --- no printers -----------------------------------------------------------
start_program || exit 1
click 244 132
expect_box "デフォルトプリンタが存在しません."
close_program
[ "$(jobs_count)" = "$jobs" ] || fail "$(($(jobs_count) - jobs)) sheets printed on no printer"

# --- 144 dpi -----------------------------------------------------------------
"$QUORRIN_WINE" reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$QUORRIN_WINE" reg query "$desktop" /v LogPixels 2>/dev/null | grep -q '0x90' ||
  fail "the prefix does not hold 144 dpi"
start_program || exit 1
[ "$(form_line client)" = "506 507" ] || fail "at 144 dpi the client area is $(form_line client)"
grep -q '^control Button 264 168 206 62 作成$' "$work/form" ||
  fail "at 144 dpi 作成 is at $(grep 'Button.*作成' "$work/form")"
grep -q '^control Edit 408 24 62 39 4$' "$work/form" ||
  fail "at 144 dpi SpinEdit1 is at $(grep 'Edit.* 4$' "$work/form")"
close_program
normal_dpi

# --- started minimised or maximised ---------------------------------------------
# start_as HOW: the program as the launcher starts it with /min or /max; the
# program's own process is ended by the probe should anything go wrong.
main_window_there() {
  probe state >/dev/null
}
start_as() {
  "$QUORRIN_WINE" start "/$1" /wait "$("$QUORRIN_WINE" winepath -w "$program" 2>/dev/null)" \
    </dev/null >"$work/program.out" 2>&1 &
  program_pid=$!
  wait_until 20 main_window_there || fail "started with /$1: no main window"
  sleep 0.5
}
start_as min
state_is "application minimised form hidden " || fail "started minimised: $(state)"
probe restore >/dev/null
wait_for_form
state_is "application normal form shown " || fail "restored after a minimised start: $(state)"
close_program
start_as max
state_is "application normal form shown maximised " || fail "started maximised: $(state)"
close_program

exit $((failures > 0))
