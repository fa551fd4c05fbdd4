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
at_exit normal_dpi
at_exit '[ -n "$program_pid" ] && probe terminate >/dev/null'
at_exit '[ "$exit_status" = 0 ] || tail -n 20 "$work/probe.err" >&2'

probe() {
  "$QUORRIN_WINE" "$probe_exe" "$@" </dev/null 2>>"$work/probe.err"
}

# --- the program --------------------------------------------------------------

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

main_window_there() {
  probe state >/dev/null
}

# Closes the main window and checks that the program ends with status 0,
# and that its window is gone, so that the next program's is not taken for
# it.
close_program() {
  probe close >/dev/null || fail "no main window to close"
  wait_until 10 "the program's end when its window closed" program_gone ||
    probe terminate >/dev/null
  wait "$program_pid"
  local status=$?
  program_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
  wait_until 5 "the main window gone after the program ended" no_main_window
}

# start_as HOW: the program as the launcher starts it with /min or /max; the
# program's own process is ended by the probe should anything go wrong.
start_as() {
  "$QUORRIN_WINE" start "/$1" /wait "$("$QUORRIN_WINE" winepath -w "$program" 2>/dev/null)" \
    </dev/null >"$work/program.out" 2>&1 &
  program_pid=$!
  wait_until 20 "a main window, started with /$1" main_window_there
  sleep 0.5
}

# --- its controls, by name ------------------------------------------------------

# The place "X Y W H" of a control in the main window's client area, from
# the description start_program took.
# button_place CAPTION: the button with that caption.
button_place() {
  awk -v caption="$1" '$1 == "control" && $2 == "Button" && NF > 6 && $NF == caption {
    print $3, $4, $5, $6; exit }' "$work/form"
}
# count_place LABEL [CLASS]: the count on the row of the label LABEL
# (たて問題数 or よこ問題数): its Edit, or its QuorrinSpinButton.
count_place() {
  awk -v label="$1" -v class="${2:-Edit}" '
    $1 == "control" && $2 == "Static" && $NF == label { top = $4 }
    $1 == "control" && $2 == class && !($4 in place) { place[$4] = $3 " " $4 " " $5 " " $6 }
    END { if (top != "" && top in place) print place[top] }' "$work/form"
}

# click_place WHAT "X Y W H" QUARTERS [xdotool click options]: a click
# across the middle of the place, QUARTERS fourths of its height down it.
click_place() {
  local what=$1 place=$2 quarters=$3 x y w h
  read -r x y w h <<<"$place"
  if [ -z "$x" ]; then
    fail "the main window has no $what: $(grep '^control' "$work/form" | tr '\n' ';')"
    return 1
  fi
  xdotool mousemove $((origin_x + x + w / 2)) $((origin_y + y + h * quarters / 4)) \
    click "${@:4}" 1
}

# press CAPTION [xdotool click options]: a click on the middle of a button.
press() {
  click_place "button $1" "$(button_place "$1")" 2 "${@:2}"
}

# click_count LABEL: a click into the edit of the count beside LABEL.
click_count() {
  click_place "count $1" "$(count_place "$1")" 2
}

# step_count LABEL up|down: a click on the upper or the lower half of the
# spin button of the count beside LABEL.
step_count() {
  local quarters=1
  [ "$2" = down ] && quarters=3
  click_place "spin button of $1" "$(count_place "$1" QuorrinSpinButton)" "$quarters"
}

# retype_count LABEL TEXT: the count's text replaced by TEXT, typed.
retype_count() {
  click_count "$1"
  xdotool key End BackSpace BackSpace BackSpace type "$2"
}

# --- what the program shows ---------------------------------------------------

# Whether the program is minimised and its main window shown, on one line.
state() {
  probe state | tr '\n' ' '
}

state_is() {
  [ "$(state)" = "$1" ]
}

# The one line of the main window's description that starts with WORD.
form_line() {
  probe form 0 | sed -n "s/^$1 //p"
}

form_line_is() {
  [ "$(form_line "$1")" = "$2" ]
}

# expect_line WORD TEXT WHAT: the description's WORD line becomes TEXT
# within 5 s, as the program takes the input WHAT it was given.
expect_line() {
  wait_until 5 "$3: $1 '$2'" form_line_is "$1" "$2" || note "$1 is '$(form_line "$1")'"
}

form_has() {
  probe form 0 | grep -qxF -- "$1"
}

# expect_control LINE WHAT: the description has LINE within 5 s, after the
# input WHAT.
expect_control() {
  wait_until 5 "$2: the line '$1'" form_has "$1" ||
    note "$(probe form 0 | grep '^control' | tr '\n' ';')"
}

form_ready() {
  [ "$(form_line active)" = QuorrinForm ] && [ "$(probe boxes)" = 0 ]
}

# Waits until the main window is active and enabled again after a dialog,
# and a moment more: Wine takes the X server's focus change in its own
# time, and a click made before it is lost.
wait_for_form() {
  wait_until 5 "the main window active again after the dialog" form_ready ||
    note "active: $(form_line active)"
  sleep 0.5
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

# dialog_click TEXT: a click in the middle of the setup dialog's control
# TEXT.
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

# --- the print server's jobs -----------------------------------------------------

jobs_count() {
  "$server" jobs "$dir" | wc -l
}

has_jobs() {
  [ "$(jobs_count)" -ge "$1" ]
}

last_job() {
  "$server" jobs "$dir" | tail -n 1 | cut -f3
}

last_orientation() {
  grep -a -m 1 '^%%Orientation:' "$(last_job)"
}

# The jobs the server held when the test last expected one.
jobs_seen=$(jobs_count)

# expect_new_job WHAT: one job more than when the test last expected one
# comes (within 30 s), and no more. A job that should not have come is seen
# here too, since one program's jobs reach the server in order.
expect_new_job() {
  local wanted=$((jobs_seen + 1))
  jobs_seen=$wanted
  if wait_until 30 "$1: job $wanted at the server" has_jobs "$wanted"; then
    [ "$(jobs_count)" = "$wanted" ] || fail "$1: $(jobs_count) jobs, not $wanted"
  else
    note "$(jobs_count) jobs; $(probe box 0 | tr '\n' ' ')"
  fi
}

# expect_no_new_job WHAT: no job since the test last expected one.
expect_no_new_job() {
  [ "$(jobs_count)" = "$jobs_seen" ] || fail "$(($(jobs_count) - jobs_seen)) $1"
}

# --- the sections -----------------------------------------------------------------

the_window_as_designed() {
  grep -v '^origin ' "$work/form" | diff -u "$here/window.expected" - >"$work/form.diff" || {
    fail "the window differs from its design:"
    cat "$work/form.diff" >&2
  }
  # The taskbar entry's window: "Quorrin" with MAINICON's two sizes, owning
  # the main window, as the X server sees them.
  local app_window main_window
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
  local wanted
  for wanted in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
                'level="asInvoker"' '>PerMonitorV2' '>true/pm<'; do
    sed -n '/^manifest$/,$p' "$work/resources" | grep -qF -- "$wanted" ||
      fail "the manifest lacks $wanted"
  done

  import -window root "$work/screen.png" || fail "no screenshot"
  /usr/bin/python3 "$here/window_looks.py" "$work/screen.png" "$origin_x" "$origin_y" \
    window-under-wine.png || fail "the screenshot (kept as $PWD/window-under-wine.png)"
}

a_sheet() {
  press 作成
  expect_new_job "a click on 作成"
  [ "$(probe boxes)" = 0 ] || fail "a box after a sheet: $(probe box 0)"
  local title
  title=$("$server" jobs "$dir" | head -n 1 | cut -f2)
  [ -z "$title" ] || fail "job title '$title', not empty"
  "$here/check_printed_sheet.sh" "$(last_job)" || fail "the printed sheet, above"
}

a_second_click_while_printing() {
  # The second click is taken while the first job is under way, when the
  # printer lets waiting messages through. A sheet under Wine can be made
  # in under 30 ms, so the clicks are 5 ms apart.
  press 作成 --repeat 2 --delay 5
  expect_box "現在印刷中です."
  expect_new_job "two clicks"
  "$here/check_printed_sheet.sh" "$(last_job)" || fail "the sheet printed under a second click, above"
}

the_keyboard() {
  local want
  for want in "Edit 4" "Edit 3" "Button プリンタ設定" "Button １分単位" "Button 作成"; do
    xdotool key Tab
    expect_line focus "$want" "Tab"
  done
  xdotool key shift+Tab
  expect_line focus "Button １分単位" "Shift+Tab"
  xdotool key Up
  expect_control "control Button 16 153 121 32 radio on ５分単位" "Up"
  xdotool key Down
  expect_control "control Button 16 185 121 32 radio on １分単位" "Down"
  xdotool key Tab Return
  expect_new_job "Enter on 作成"
  # No button is the window's cancel or default one: Esc does nothing, and
  # Enter in a count prints nothing (seen at the next sheet).
  xdotool key Escape
  sleep 0.5
  state_is "application normal form shown " && [ "$(probe boxes)" = 0 ] ||
    fail "Esc changed something: $(state), $(probe boxes) boxes"
  xdotool key Tab Return
  # The typing filter refuses a letter (with the system's beep) and takes
  # the digit after it.
  xdotool key End type a7
  expect_line focus "Edit 47" "typing a7 after 4"
  xdotool key BackSpace
  expect_line focus "Edit 4" "BackSpace"
}

the_spin_buttons() {
  # A step when the press is let go over a half, and the focus goes into the
  # edit, whatever had it.
  xdotool key Tab
  step_count たて問題数 up
  expect_line focus "Edit 5" "the upper half of SpinEdit1's button"
  step_count たて問題数 down
  expect_line focus "Edit 4" "the lower half of SpinEdit1's button"
}

the_setup_dialog() {
  local answer
  for answer in OK Cancel; do
    press プリンタ設定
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
    press 作成
    expect_new_job "a sheet after $answer in the setup dialog"
    [ "$(last_orientation)" = "%%Orientation: Landscape" ] ||
      fail "after $answer the sheet is $(last_orientation), not landscape"
  done
}

minimised_and_back() {
  # As the minimise box and the taskbar entry would: under Wine without a
  # window manager there is neither.
  probe minimize >/dev/null
  wait_until 5 "the program minimised" state_is "application minimised form hidden " ||
    note "the state is $(state)"
  probe restore >/dev/null
  wait_for_form
  state_is "application normal form shown " || fail "restored: $(state)"
}

three_digits_show_whole() {
  retype_count よこ問題数 200
  retype_count たて問題数 100
  sleep 0.3
  import -window root "$work/screen.png" || fail "no screenshot"
  /usr/bin/python3 "$here/counts_show_whole.py" "$work/screen.png" "$origin_x" "$origin_y" ||
    fail "three digits do not show whole in the spin edits"
  retype_count よこ問題数 3
}

zero_rows() {
  # Typed into たて問題数 (SpinEdit1) as a user would; then 4 again, and the
  # sheet after it is the only one since the last.
  retype_count たて問題数 0
  expect_control "control Edit 272 16 41 26 0" "typing 0 into SpinEdit1"
  press 作成
  expect_box "ゼロによる除算."
  click_count たて問題数
  xdotool key End BackSpace type 4
  expect_control "control Edit 272 16 41 26 4" "typing 4 into SpinEdit1"
  press 作成
  expect_new_job "a sheet after one with 0 rows"
}

the_printer_goes() {
  # The system may still offer it; the job must fail with the system's words
  # rather than pass for printed.
  "$server" delete-queue "$dir" capture
  press 作成
  expect_box "*"
}

no_printers() {
  start_program || exit 1
  press 作成
  expect_box "デフォルトプリンタが存在しません."
  close_program
  # Nor did the printer that went print anything.
  expect_no_new_job "sheets printed on no printer"
}

at_144_dpi() {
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
}

started_minimised_or_maximised() {
  start_as min
  state_is "application minimised form hidden " || fail "started minimised: $(state)"
  probe restore >/dev/null
  wait_for_form
  state_is "application normal form shown " || fail "restored after a minimised start: $(state)"
  close_program
  start_as max
  state_is "application normal form shown maximised " || fail "started maximised: $(state)"
  close_program
}

# --- the run ------------------------------------------------------------------------

start_program || exit 1
the_window_as_designed
a_sheet
a_second_click_while_printing
the_keyboard
the_spin_buttons
the_setup_dialog
minimised_and_back
three_digits_show_whole
zero_rows
the_printer_goes
close_program

no_printers
at_144_dpi
started_minimised_or_maximised

exit $((failures > 0))
