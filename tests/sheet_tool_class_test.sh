#!/usr/bin/env bash
# The sheet tool's class sets as a teacher meets them: one document of a
# sheet a child and then every key, each sheet what --reprint of its key's
# code prints again, no two sheets alike, names of every kind, the codes a
# slip of the finger turns into, and the options that do not go together.
#   sheet_tool_class_test.sh TOOL
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
# shellcheck source=tests/tool_checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/tool_checks.sh"
tool=$1

# The n-th list (from 1) of a display list: its begin-doc up to the next one.
nth_list() {  # nth_list N FILE
  awk -v n="$1" '/^begin-doc$/ { k++ } k == n' "$2"
}
lists() { grep -c '^begin-doc$' "$1"; }
# The code a key writes left of the name picture.
code_of() { sed -n 's/^text [-0-9]* [-0-9]* 再印刷 //p'; }

for i in $(seq 1 35); do echo "こども $i"; done >"$work/35.txt"

# --- one document, every sheet then every key ------------------------------

run --class "$work/35.txt" --seed 26 --answers --format pdf -o "$work/class.pdf"
check "35 children with keys: exit 0" test "$status" -eq 0
check "35 children with keys: 70 PDF pages" \
  test "$(pdfinfo "$work/class.pdf" | sed -n 's/^Pages: *//p')" = 70
check "the sheets come first and write nothing" \
  test "$(pdftotext -f 35 -l 35 "$work/class.pdf" - | tr -d '[:space:]\f')" = ""
check "then the keys, each with its code" \
  test "$(pdftotext -f 36 -l 70 "$work/class.pdf" - | grep -c '再印刷')" -eq 35

mkdir "$work/svg"
run --class "$work/35.txt" --seed 26 --answers --format svg -o "$work/svg/class.svg"
check "SVG: 70 documents" test "$(ls "$work/svg" | wc -l)" -eq 70
check "SVG: the 35th child's key is named after its sheet" \
  grep -q '再印刷' "$work/svg/class-35-answers.svg"

run --class "$work/35.txt" --seed 26 --answers --format ops
cp "$work/out" "$work/class.ops"
check "display list: 70 pages" test "$(lists "$work/class.ops")" -eq 70

# --- each sheet and key again from its code ----------------------------------

same=0
for child in $(seq 1 35); do
  code=$(nth_list $((35 + child)) "$work/class.ops" | code_of)
  "$tool" --reprint "$code" --format ops >"$work/again.ops" 2>"$work/err"
  if cmp -s <(nth_list "$child" "$work/class.ops") <(nth_list 1 "$work/again.ops") &&
     cmp -s <(nth_list $((35 + child)) "$work/class.ops") <(nth_list 2 "$work/again.ops") &&
     test "$(lists "$work/again.ops")" -eq 2; then
    same=$((same + 1))
  else
    fail "child $child: --reprint $code is not its sheet and key"
  fi
done
check "every code prints its sheet and key again" test "$same" -eq 35

code=$(nth_list 36 "$work/class.ops" | code_of)
run --reprint "$(echo "$code" | tr 'A-Z-' 'a-z ')" --format ops
check "a code typed small and with spaces is read" \
  cmp -s "$work/out" <("$tool" --reprint "$code" --format ops)
run --reprint "$code" --format pdf -o "$work/again.pdf"
check "--reprint to PDF: sheet and key" \
  test "$(pdfinfo "$work/again.pdf" | sed -n 's/^Pages: *//p')" = 2

# Lessons and other papers travel in the code.
while read -r lesson; do
  # shellcheck disable=SC2086
  run --class-size 3 --seed 5 --answers $lesson --format ops
  check "$lesson: exit 0" test "$status" -eq 0
  cp "$work/out" "$work/lesson.ops"
  code=$(nth_list 6 "$work/lesson.ops" | code_of)
  run --reprint "$code" --format ops
  check "$lesson: the code gives the last sheet again" \
    cmp -s <(nth_list 3 "$work/lesson.ops") <(nth_list 1 "$work/out")
  check "$lesson: and its key" cmp -s <(nth_list 6 "$work/lesson.ops") <(nth_list 2 "$work/out")
done <<'EOF_LESSONS'
--draw-hands --tricky 40 --mode 3 --rows 5 --cols 2 --paper b5 --landscape --dpi 300
--ask after --minutes 10,20,45 --cross-hour 50 --am-pm --mode 3 --answer-style kanji
--ask until --mode 4 --numerals quarters --hand-colours --minute-ring --page 3000x4000
EOF_LESSONS

# --- sheets drawn apart --------------------------------------------------------

for child in $(seq 1 35); do
  nth_list "$child" "$work/class.ops" | awk '/^time / { printf "%s:%s ", $3, $4 } END { print "" }'
done >"$work/times"
check "no two of 35 sheets are alike" test "$(sort -u "$work/times" | wc -l)" -eq 35
# Neighbours share a time at a place about once in 720 clocks in mode 5;
# 34 pairs of 12 clocks share a handful at most.
shared=$(awk '{ for (i = 1; i <= NF; i++) t[NR, i] = $i; n = NF }
              END { s = 0; for (r = 2; r <= NR; r++) for (i = 1; i <= n; i++)
                    if (t[r, i] == t[r - 1, i]) s++; print s }' "$work/times")
check "neighbours share few times ($shared)" test "$shared" -le 4

run --class "$work/35.txt" --seed 26 --answers --format ops
check "the same --seed gives the same class" cmp -s "$work/out" "$work/class.ops"
run --class "$work/35.txt" --seed 27 --answers --format ops
check "another seed another class" test "$(nth_list 1 "$work/out" | grep '^time ')" != \
  "$(nth_list 1 "$work/class.ops" | grep '^time ')"

# --- names -----------------------------------------------------------------------

long="寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末食う寝る処に住む処"
printf '\xEF\xBB\xBF山田 花子\r\n\r\n  Bob Smith  \n🌸 さくら 👨‍👩‍👧\n%s\n' "$long" >"$work/names.txt"
run --class "$work/names.txt" --seed 1 --write-names --answers --format ops
check "names: exit 0" test "$status" -eq 0
check "names: four sheets and keys" test "$(lists "$work/out")" -eq 8
check "a name with a space is written whole" grep -qx 'text [0-9]* [0-9]* 山田 花子' "$work/out"
check "ends trimmed, inside kept" grep -qx 'text [0-9]* [0-9]* Bob Smith' "$work/out"
check "emoji are written" grep -qx 'text [0-9]* [0-9]* 🌸 さくら 👨‍👩‍👧' "$work/out"
check "the key writes こたえ and the name" grep -qx 'text [0-9]* [0-9]* こたえ　山田 花子' "$work/out"
check "a long name is written smaller than a short one" \
  test "$(nth_list 4 "$work/out" | grep '^font ' | tail -1 | awk '{ print $NF }')" -lt \
       "$(nth_list 1 "$work/out" | grep '^font ' | tail -1 | awk '{ print $NF }')"
run --class "$work/names.txt" --seed 1 --answers --format ops
check "without --write-names the brackets stay empty" \
  test "$(nth_list 1 "$work/out" | grep -c '^text ')" -eq 0
printf 'あおい\nたろう\n' | "$tool" --class - --seed 1 --write-names --format ops >"$work/out" 2>"$work/err"
check "--class - reads standard input" grep -qx 'text [0-9]* [0-9]* たろう' "$work/out"
run --class-size 3 --seed 1 --write-names --format ops
check "--class-size numbers the children" grep -qx 'text [0-9]* [0-9]* 3' "$work/out"

# A PDF writes names in its own face; one that lacks a name's character is
# refused (below), while SVG writes it in the system's fonts.
printf 'あおい\n\n半田 はな\n' >"$work/kanji.txt"
run --class "$work/kanji.txt" --seed 1 --write-names --format svg -o "$work/kanji.svg"
check "a name in kanji: SVG writes it" grep -qF '半田 はな' "$work/kanji-2.svg"
run --class "$work/kanji.txt" --seed 1 --format pdf -o "$work/kanji.pdf"
check "a name in kanji: a PDF without --write-names is written" test "$status" -eq 0

for i in $(seq 1 200); do echo "せいと$i"; done >"$work/200.txt"
run --class "$work/200.txt" --answers --format pdf -o "$work/200.pdf"
check "200 children: 400 pages" test "$(pdfinfo "$work/200.pdf" | sed -n 's/^Pages: *//p')" = 400

# --- refused -----------------------------------------------------------------------

printf 'あおい\n\xFF\xFE\n' >"$work/bad.txt"
printf '\n  \n' >"$work/empty.txt"
printf '\xF0\x9F\x8C\xB8 さくら\n' >"$work/emoji.txt"
while IFS='|' read -r what says args; do
  # shellcheck disable=SC2086
  run $args -o "$work/refused.pdf"
  check "$what: exit 2" test "$status" -eq 2
  check "$what: says '$says'" grep -qF -- "$says" "$work/err"
  check "$what: writes nothing" test ! -e "$work/refused.pdf"
done <<EOF_CASES
no such list|the class list cannot be read|--class $work/none.txt
not UTF-8|line 2 of the class list|--class $work/bad.txt
no names|has no names|--class $work/empty.txt
both kinds of class|give one of them|--class $work/35.txt --class-size 3
a class of sheets|one sheet a child|--class-size 3 --sheets 2
no class size|expected a whole number from 1 to 1000|--class-size 0
too big a class|expected a whole number from 1 to 1000|--class-size 1001
names without a class|only with --class|--write-names
a name the PDF's face lacks|line 3 of the class list, '半田 はな': the PDF's face has no '田' (U+7530)|--class $work/kanji.txt --write-names
an emoji in a PDF|'🌸' (U+1F338); write names in kana, Latin letters or digits, or use --format svg or png|--class $work/emoji.txt --write-names --format pdf
no clocks|at least one clock|--class-size 3 --rows 0
a code and a class|without --class|--reprint $code --class-size 2
a code and its options|the code holds|--reprint $code --rows 5
a mistyped code|mistyped, missing or swapped|--reprint ${code%?}$( [ "${code: -1}" = 2 ] && echo 3 || echo 2)
a code with an O|codes have no 0, 1, I or O|--reprint ${code/?/O}
EOF_CASES

exit "$failures"
