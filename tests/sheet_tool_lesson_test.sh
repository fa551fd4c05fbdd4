#!/usr/bin/env bash
# The sheet tool's answer keys and draw-the-hands sheets as a user meets
# them: how keys follow their sheets in every output, that a key changes
# nothing of its sheet or the sheets after it, the options' errors, and that
# the display list streams in flat memory.
#   sheet_tool_lesson_test.sh TOOL PRINT_SERVER
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
# shellcheck source=tests/tool_checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/tool_checks.sh"
tool=$1
print_server=$2
# The print server reads lpstat's answers, which are in English only in the
# C locale.
server() { LC_ALL=C.UTF-8 "$print_server" "$@"; }
at_exit '[ -e "$work/cups/cupsd.pid" ] && server stop "$work/cups"'

# The n-th list (from 1) of a display list: its begin-doc up to the next one.
nth_list() {  # nth_list N FILE
  awk -v n="$1" '/^begin-doc$/ { k++ } k == n' "$2"
}
lists() { grep -c '^begin-doc$' "$1"; }

# --- keys in the display list ------------------------------------------------

for mode in 1 5; do
  "$tool" --seed 7 --mode "$mode" --sheets 3 --format ops >"$work/plain.ops"
  run --seed 7 --mode "$mode" --sheets 3 --answers --format ops
  check "mode $mode: keyed run exits 0" test "$status" -eq 0
  check "mode $mode: sheet, key, sheet, key, sheet, key" test "$(lists "$work/out")" -eq 6
  for sheet in 1 2 3; do
    nth_list "$sheet" "$work/plain.ops" >"$work/plain-$sheet"
    nth_list $((2 * sheet - 1)) "$work/out" >"$work/keyed-$sheet"
    nth_list $((2 * sheet)) "$work/out" >"$work/key-$sheet"
    check "mode $mode: sheet $sheet is the plain run's" cmp -s "$work/keyed-$sheet" "$work/plain-$sheet"
    check "mode $mode: key $sheet is its sheet with text and no times" cmp -s \
      <(grep -v -e '^font ' -e '^text ' "$work/key-$sheet") \
      <(grep -v '^time ' "$work/plain-$sheet")
    check "mode $mode: key $sheet writes twelve times and the answer word" \
      test "$(grep -c '^text ' "$work/key-$sheet")" -eq 13
  done
done

run --seed 7 --mode 1 --answers --format ops
check "mode 1 keys write はん" test "$(grep -c '^text .*じはん$' "$work/out")" -eq 12

# --- draw the hands ----------------------------------------------------------

run --seed 11 --mode 5 --draw-hands --answer-style digits --format ops
check "draw-hands exits 0" test "$status" -eq 0
check "draw-hands has no hands" test "$(grep -c -e '^polygon ' -e '^pen-color ' -e '^brush ' "$work/out")" -eq 0
# Its texts, as H:MM, against its time lines, H 0 being twelve.
check "draw-hands writes the times that time reports" cmp -s \
  <(sed -n 's/^text [-0-9]* [-0-9]* //p' "$work/out") \
  <(awk '/^time / { printf "%d:%02d\n", ($3 == 0 ? 12 : $3), $4 }' "$work/out")
check "draw-hands chooses the plain sheet's times" cmp -s \
  <(grep '^time ' "$work/out") <("$tool" --seed 11 --mode 5 --format ops | grep '^time ')
run --seed 11 --draw-hands --answers --sheets 2 --format ops
check "draw-hands with keys: four lists" test "$(lists "$work/out")" -eq 4
check "the draw-hands key has the hands" test "$(nth_list 2 "$work/out" | grep -c '^polygon ')" -eq 24

# --- the other outputs ---------------------------------------------------------

mkdir "$work/png" && (cd "$work/png" && "$tool" --seed 3 --answers --sheets 2 --format png 2>/dev/null)
check "pictures sheet, key, sheet, key" \
  test "$(ls "$work/png" | tr '\n' ' ')" = "sheet-2-answers.png sheet-2.png sheet-answers.png sheet.png "
run --seed 3 --answers --format png -o "$work/png/lesson.png"
check "-o names the key after the picture" test -s "$work/png/lesson-answers.png"

run --seed 3 --answers --sheets 2 --format pdf -o "$work/lesson.pdf"
check "PDF with keys exits 0" test "$status" -eq 0
check "PDF pages sheet, key, sheet, key" test "$(pdfinfo "$work/lesson.pdf" | sed -n 's/^Pages: *//p')" = 4
check "the key pages say こたえ" test "$(pdftotext "$work/lesson.pdf" - | grep -c 'こたえ')" -eq 2
check "and the sheets write nothing" test "$(pdftotext -f 1 -l 1 "$work/lesson.pdf" - | tr -d '[:space:]\f')" = ""

if server_environment=$(server start "$work/cups"); then
  eval "$server_environment"
  run --seed 3 --answers --sheets 2 --printer
  check "printing with keys exits 0" test "$status" -eq 0
  server jobs "$work/cups" >"$work/jobs"
  check "each key is a job right after its sheet" test "$(wc -l <"$work/jobs")" -eq 4
  check "the second job is the first key" \
    test "$(pdftotext "$(sed -n '2p' "$work/jobs" | cut -f3)" - | grep -c 'こたえ')" -eq 1
else
  fail "the private print server did not start"
fi

# --- the lesson's faces and tricky times --------------------------------------

# The defaults spelled out are no option at all.
"$tool" --seed 21 --answers --sheets 2 --format ops >"$work/plain.ops"
run --seed 21 --answers --sheets 2 --numerals all --hands both --tricky 0 --format ops
check "the faces' defaults draw today's sheets" cmp -s "$work/out" "$work/plain.ops"

# Every face in every format, with its key: one page a sheet and a key.
faces=("--minute-ring" "--hand-colours" "--minute-ring --hand-colours" "--numerals quarters"
  "--numerals none" "--hands hour" "--hands minute --draw-hands" "--tricky 100 --mode 4")
for face in "${faces[@]}"; do
  for format in ops svg pdf png; do
    rm -rf "$work/face" && mkdir "$work/face"
    # shellcheck disable=SC2086
    (cd "$work/face" && "$tool" --seed 22 --answers $face --format "$format" \
      -o "lesson.$format" >"$work/face.out" 2>"$work/face.err")
    check "$face as $format exits 0" test "$?" -eq 0
    case $format in
      ops) check "$face: sheet and key" test "$(lists "$work/face/lesson.ops")" -eq 2 ;;
      pdf) check "$face: two PDF pages" \
        test "$(pdfinfo "$work/face/lesson.pdf" | sed -n 's/^Pages: *//p')" = 2 ;;
      *) check "$face: two $format files" test "$(ls "$work/face" | wc -l)" -eq 2 ;;
    esac
  done
done

# The ring's figures are text on the sheet itself, and coloured ones are
# red and blue in the SVG as in the list.
run --seed 23 --minute-ring --hand-colours --format ops
check "a ringed sheet writes 11 figures and 12 numerals a clock" \
  test "$(grep -c '^text ' "$work/out")" -eq $((12 * 23))
check "in red and blue" test "$(grep -c -e '^pen-color red$' -e '^pen-color blue$' "$work/out")" -gt 0
"$tool" --seed 23 --minute-ring --hand-colours --format svg -o "$work/ring.svg" 2>/dev/null
check "the SVG strokes the hands red and blue" \
  grep -q 'stroke="#f00"' "$work/ring.svg"
check "and fills the figures blue" grep -q 'fill="#00f"' "$work/ring.svg"

# --tricky 100 in the five-minute mode: every clock at :45 or later, or with
# its hands within 20 degrees (in half degrees, |60 h - 11 m| mod 720).
run --seed 24 --mode 4 --tricky 100 --sheets 5 --format ops
check "every clock of --tricky 100 is tricky" test "$(awk '/^time / {
    d = (60 * $3 - 11 * $4) % 720; if (d < 0) d += 720
    if (!($4 >= 45 || d <= 40 || 720 - d <= 40)) bad++ } END { print bad + 0 }' "$work/out")" -eq 0
run --seed 24 --mode 0 --tricky 100 --format ops
check "the on-the-hour mode is as it was" cmp -s "$work/out" <("$tool" --seed 24 --mode 0 --format ops)

# --- questions and 午前/午後 ----------------------------------------------------

# Reading is the window's sheet, spelled out or not.
run --seed 21 --answers --sheets 2 --ask read --format ops
check "--ask read draws today's sheets" cmp -s "$work/out" "$work/plain.ops"

# Each kind in every format, with its key: sheet and key a page each.
asks=("--ask after --mode 3" "--ask before --minutes 5,15,45,60,90 --answer-style kanji"
  "--ask until --am-pm --mode 4" "--am-pm --draw-hands --answer-style digits"
  "--ask after --draw-hands --cross-hour 100 --minute-ring --hand-colours")
for ask in "${asks[@]}"; do
  for format in ops svg pdf png; do
    # shellcheck disable=SC2086
    run --seed 31 $ask --answers --format "$format" -o "$work/ask.$format"
    check "'$ask' as $format exits 0" test "$status" -eq 0
  done
  check "'$ask': a record a clock after its time" \
    test "$(grep -c '^ask ' "$work/ask.ops")" -eq 12
  check "'$ask': the PDF is sheet and key" \
    test "$(pdfinfo "$work/ask.pdf" | sed -n 's/^Pages: *//p')" = 2
  check "'$ask': the SVG is whole" grep -q '</svg>' "$work/ask.svg"
done
# Every ask record follows its clock's time record, and with --am-pm the
# sun or the moon stands beside every clock, in the PDF as in the list.
"$tool" --seed 5 --ask until --am-pm --format ops >"$work/until.ops"
check "time, ask, time, ask, ..." test "$(grep -E '^(time|ask) ' "$work/until.ops" |
  awk '{ print $1 }' | uniq | wc -l)" -eq 24
check "a part of the day's picture a clock" \
  test "$(grep -c -E '^stretchdraw .* (sun|moon)$' "$work/until.ops")" -eq 12
"$tool" --seed 5 --ask until --am-pm --format pdf -o "$work/until.pdf"
check "the PDF's page holds its two pictures and the numerals" \
  test "$(pdfimages -list "$work/until.pdf" | tail -n +3 | awk '{ print $4 "x" $5 }' | sort -u |
    grep -c '^64x64$')" -eq 1
check "and writes its questions" test "$(pdftotext "$work/until.pdf" - | grep -c 'までは')" -eq 12
for bad in "--minutes 10" "--cross-hour 50" "--ask after --minutes 0" "--ask after --minutes 10,,20" \
  "--ask after --minutes 720" "--ask during" "--ask until --draw-hands" "--am-pm=yes" \
  "--ask after --cross-hour 101"; do
  # shellcheck disable=SC2086
  run $bad
  check "'$bad' exits 2" test "$status" -eq 2
  check "'$bad' gives one line" test "$(wc -l <"$work/err")" -eq 1
done
run --ask before --answer-style kanji --format ops
check "a question takes a style without a key" test "$status" -eq 0

# --- the command line ----------------------------------------------------------

for bad in "--answer-style roman --answers" "--answer-style kanji" "--answers=yes" \
  "--draw-hands=1" "--answer-style" "--numerals some" "--hands three" "--tricky 101" \
  "--tricky -5" "--tricky" "--minute-ring=yes" "--hand-colors"; do
  # shellcheck disable=SC2086
  run $bad
  check "'$bad' exits 2" test "$status" -eq 2
  check "'$bad' gives one line" test "$(wc -l <"$work/err")" -eq 1
done
run --rows 0 --answers --format ops -o "$work/failed.ops"
check "a failed sheet with a key exits 1" test "$status" -eq 1
check "and makes no file" test ! -e "$work/failed.ops"

# --- streaming -----------------------------------------------------------------

# A 10,000-clock list is 2.8 million records; kept whole it took 380 MB.
# Sanitizers hold freed memory back, so their builds are not measured.
if ldd "$tool" | grep libasan >/dev/null; then
  echo "memory not measured under AddressSanitizer"
else
  for target in "$work/big.ops" -; do
    peak=$(/usr/bin/time -f %M "$tool" --seed 1 --rows 100 --cols 100 --format ops -o "$target" \
      2>&1 >/dev/null | tail -n 1)
    check "10,000 clocks into $target peak under 40 MB (${peak} KB)" test "$peak" -lt 40960
  done
  check "and the list is whole" test "$(grep -c '^time ' "$work/big.ops")" -eq 10000
fi

exit $((failures > 0))
