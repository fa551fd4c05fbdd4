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
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; normal_dpi; end_print_session' EXIT

probe() {
  "$QUORRIN_WINE" "$probe_exe" "$@" </dev/null 2>/dev/null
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

# Closes the main window and checks that the program ends with status 0.
close_program() {
  probe close >/dev/null || fail "no main window to close"
  local i
  for i in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program did not end when its window closed"
    kill "$program_pid"
  fi
  wait "$program_pid"
  local status=$?
  program_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
  # The next program's window must not be mistaken for this one's.
  for i in $(seq 50); do
    probe state >/dev/null || return 0
    sleep 0.1
  done
  fail "the main window stayed after the program ended"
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

# Waits until the main window is active and enabled again after a dialog
# (5 s at most), and a moment more: Wine takes the X server's focus change
# in its own time, and a click made before it is lost.
wait_for_form() {
  local i
  for i in $(seq 50); do
    [ "$(form_line active)" = QuorrinForm ] && [ "$(probe boxes)" = 0 ] && break
    sleep 0.1
  done
  sleep 0.5
}

jobs_count() {
  "$server" jobs "$dir" | wc -l
}

# Waits until the server holds N jobs (30 s at most).
wait_for_jobs() {
  local i
  for i in $(seq 60); do
    [ "$(jobs_count)" -ge "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# expect_box MESSAGE: a box with the error icon, captioned "Quorrin", saying
# MESSAGE with one OK button; then OK is pressed.
expect_box() {
  if ! probe box 20 >"$work/box"; then
    fail "no box for '$1'"
    return
  fi
  local expected
  expected=$(printf 'box Quorrin\nbutton OK\nicon yes\ntext %s\n' "$1" | sort)
  [ "$(grep -v -e '^place ' -e '^owner ' "$work/box" | sort)" = "$expected" ] ||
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
if ! wait_for_jobs 1; then
  fail "作成 printed nothing: $(probe box 0)"
else
  [ "$(probe boxes)" = 0 ] || fail "a box after a sheet: $(probe box 0)"
  "$server" jobs "$dir" >"$work/jobs"
  [ "$(cut -f2 "$work/jobs")" = "" ] || fail "job title '$(cut -f2 "$work/jobs")', not empty"
  "$here/check_printed_sheet.sh" "$(cut -f3 "$work/jobs")" || fail "the printed sheet, above"
fi

# --- a second click while the first sheet is made --------------------------
# The second click is taken while the first job starts, when the printer
# lets waiting messages through.
click 244 132 --repeat 2 --delay 30
expect_box "現在印刷中です."
if ! wait_for_jobs 2; then
  fail "the first of two clicks printed nothing"
else
  sleep 1
  [ "$(jobs_count)" = 2 ] || fail "two clicks printed $(($(jobs_count) - 1)) sheets"
  "$here/check_printed_sheet.sh" "$("$server" jobs "$dir" | tail -n 1 | cut -f3)" ||
    fail "the sheet printed under a second click, above"
fi

# --- the keyboard ----------------------------------------------------------
for want in "Edit 4" "Edit 3" "Button プリンタ設定" "Button １分単位" "Button 作成"; do
  xdotool key Tab
  [ "$(form_line focus)" = "$want" ] || fail "Tab went to '$(form_line focus)', not '$want'"
done
xdotool key shift+Tab
[ "$(form_line focus)" = "Button １分単位" ] || fail "Shift+Tab went to '$(form_line focus)'"
xdotool key Up
probe form 0 | grep -q '^control Button 16 153 121 32 radio on ５分単位$' ||
  fail "Up did not choose ５分単位: $(probe form 0 | grep 'radio on')"
xdotool key Down
probe form 0 | grep -q '^control Button 16 185 121 32 radio on １分単位$' ||
  fail "Down did not choose １分単位 again: $(probe form 0 | grep 'radio on')"
xdotool key Tab Return
wait_for_jobs 3 || fail "Enter on 作成 printed nothing: $(probe box 0)"
# No button is the window's cancel or default one: Esc does nothing, and
# Enter in a count prints nothing.
xdotool key Escape
sleep 0.5
[ "$(state)" = "application normal form shown " ] && [ "$(probe boxes)" = 0 ] ||
  fail "Esc changed something: $(state), $(probe boxes) boxes"
xdotool key Tab Return
sleep 2
[ "$(jobs_count)" = 3 ] || fail "Enter in SpinEdit1 printed a sheet"
# The typing filter refuses a letter (with the system's beep).
xdotool key End type a
[ "$(form_line focus)" = "Edit 4" ] || fail "after typing a letter SpinEdit1 is '$(form_line focus)'"

# --- the spin buttons -------------------------------------------------------
# A step when the press is let go over a half, and the focus goes into the
# edit, whatever had it.
xdotool key Tab
click 309 22
[ "$(form_line focus)" = "Edit 5" ] || fail "the upper half of SpinEdit1's button gave '$(form_line focus)'"
click 309 36
[ "$(form_line focus)" = "Edit 4" ] || fail "the lower half of SpinEdit1's button gave '$(form_line focus)'"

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
  before=$(jobs_count)
  click 244 132
  if ! wait_for_jobs $((before + 1)); then
    fail "no sheet after $answer in the setup dialog: $(probe box 0)"
  else
    [ "$(last_orientation)" = "%%Orientation: Landscape" ] ||
      fail "after $answer the sheet is $(last_orientation), not landscape"
  fi
done

# --- minimised and back -----------------------------------------------------
# As the minimise box and the taskbar entry would: under Wine without a
# window manager there is neither.
probe minimize >/dev/null
sleep 0.5
[ "$(state)" = "application minimised form hidden " ] || fail "minimised: $(state)"
probe restore >/dev/null
wait_for_form
[ "$(state)" = "application normal form shown " ] || fail "restored: $(state)"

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
# Typed into たて問題数 (SpinEdit1) as a user would.
click 285 29
xdotool key End BackSpace BackSpace BackSpace type 0
probe form 0 | grep -q '^control Edit 272 16 41 26 0$' || fail "typing 0 into SpinEdit1 did not take"
before=$(jobs_count)
click 244 132
expect_box "ゼロによる除算."
[ "$(jobs_count)" = "$before" ] || fail "0 rows printed something"

# --- the printer goes while the program runs ----------------------------------
# The system may still offer it; the job must fail with the system's words
# rather than pass for printed.
click 285 29
xdotool key End BackSpace type 4
"$server" delete-queue "$dir" capture
click 244 132
if probe box 30 >"$work/box"; then
  grep -q '^text ..*\.$' "$work/box" || fail "the box for a gone printer: $(cat "$work/box")"
  probe ok >/dev/null
else
  fail "a sheet on a gone printer was reported as printed"
fi
[ "$(jobs_count)" = "$before" ] || fail "a gone printer printed something"
close_program

# --- no printers -----------------------------------------------------------
start_program || exit 1
click 244 132
expect_box "デフォルトプリンタが存在しません."
close_program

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
# start_as HOW: the program as the launcher starts it with /min or /max.
start_as() {
  "$QUORRIN_WINE" start "/$1" /wait "$("$QUORRIN_WINE" winepath -w "$program" 2>/dev/null)" \
    </dev/null >"$work/program.out" 2>&1 &
  program_pid=$!
  for i in $(seq 100); do
    probe state >/dev/null && break
    sleep 0.2
  done
  sleep 0.5
}
start_as min
[ "$(state)" = "application minimised form hidden " ] || fail "started minimised: $(state)"
probe restore >/dev/null
wait_for_form
[ "$(state)" = "application normal form shown " ] || fail "restored after a minimised start: $(state)"
close_program
start_as max
[ "$(state)" = "application normal form shown maximised " ] || fail "started maximised: $(state)"
close_program

exit $((failures > 0))
