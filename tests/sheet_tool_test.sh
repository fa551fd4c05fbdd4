#!/usr/bin/env bash
# The sheet tool as a user meets it: exit statuses, where the output goes,
# and that a failure adds nothing to standard output.
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
# shellcheck source=tests/tool_checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/tool_checks.sh"
# The system's reasons are compared word for word, in English.
export LC_ALL=C.UTF-8
tool=$(realpath "$1")
version=$2  # the project's version
# Where a stray file named - would show.
cd "$work" || exit 1

run --help
check "--help exits 0" test "$status" -eq 0
check "--help shows usage" grep -q '^Usage: quorrin-sheet' "$work/out"

run --version
check "--version exits 0" test "$status" -eq 0
check "--version prints the project's version" test "$(cat "$work/out")" = "quorrin-sheet $version"

run --seed 123456789 --format ops
check "default sheet exits 0" test "$status" -eq 0
check "begins with begin-doc" test "$(head -n 1 "$work/out")" = begin-doc
check "twelve times after end-doc" test "$(sed -n '/^end-doc$/,$p' "$work/out" | grep -c '^time ')" -eq 12
check "first clock from reading 123456789" grep -qx 'time 1 6 23' "$work/out"
check "nothing on stderr" test ! -s "$work/err"

run --seed 5 --sheets 3 --format ops
check "three sheets" test "$(grep -c '^begin-doc$' "$work/out")" -eq 3

run --seed 5 --rows 4 --cols 3 --format ops -o "$work/sheet.ops"
check "-o leaves stdout empty" test ! -s "$work/out"
check "-o writes the file" grep -q '^end-doc$' "$work/sheet.ops"

run --rows 0 --format ops
check "zero rows exits 1" test "$status" -eq 1
check "zero rows says why" grep -q 'ゼロによる除算' "$work/err"
check "zero rows writes nothing" test ! -s "$work/out"

run --rows 0 --format ops -o "$work/failed.ops"
check "a failed first sheet makes no file" test ! -e "$work/failed.ops"

run --rows 200 --cols 100 --format ops
check "huge grid exits 1" test "$status" -eq 1
check "huge grid says why" grep -q '問題数が多すぎます' "$work/err"

run --rows=-1 --seed 1 --format ops
check "negative rows still prints the header" test "$(grep -c '^stretchdraw .* name$' "$work/out")" -eq 1

for bad in "--colour" "--page 0x5" "--sheets abc" "--seed -1"; do
  # shellcheck disable=SC2086
  run $bad
  check "'$bad' exits 2" test "$status" -eq 2
  check "'$bad' gives one line" test "$(wc -l <"$work/err")" -eq 1
done

run --seed 1 --format ops -o "$work/no/such/dir/x"
check "unwritable output exits 1" test "$status" -eq 1
check "unwritable output says why, naming the path" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $work/no/such/dir/x: No such file or directory"

# A page too wide for any PNG is refused before anything is allocated (the
# row buffer's size once overflowed an int from 536870912 pixels on).
for page in 536870912x1 1000001x10; do
  run --seed 1 --format png --page "$page" -o "$work/wide.png"
  check "a $page PNG exits 1" test "$status" -eq 1
  check "a $page PNG says why" test "$(cat "$work/err")" = \
    "quorrin-sheet: cannot write $work/wide.png: a PNG holds at most 1000000 pixels each way, not ${page}"
  check "a $page PNG leaves no file" test ! -e "$work/wide.png"
done

# No print server at all: a failure, with the system's reason, not an
# empty list.
CUPS_SERVER=$work/no-server.sock "$tool" --list-printers >"$work/out" 2>"$work/err"
check "--list-printers without a server exits 1" test $? -eq 1
check "--list-printers without a server says so" test "$(cat "$work/err")" = \
  "quorrin-sheet: 印刷サービスに接続できません: $work/no-server.sock: No such file or directory"
check "--list-printers without a server lists nothing" test ! -s "$work/out"

# What each format starts with.
magic() {
  case $1 in
    ops) printf 'begin-doc' ;;
    pdf) printf '%%PDF-' ;;
    png) printf '\211PNG' ;;
    svg) printf '<?xml' ;;
  esac
}
starts_with_magic() {  # starts_with_magic FORMAT FILE
  [ "$(head -c "$(magic "$1" | wc -c)" "$2")" = "$(magic "$1")" ]
}

for format in ops pdf png svg; do
  run --seed 1 --format "$format" -o -
  check "$format to standard output exits 0" test "$status" -eq 0
  check "$format to standard output is the $format itself" starts_with_magic "$format" "$work/out"
  check "$format to standard output makes no file named -" test ! -e "$work/-"
done
"$tool" --seed 1 --format pdf -o - 2>/dev/null >"$work/stdout.pdf"
check "a PDF on standard output is whole" test "$(pdfinfo "$work/stdout.pdf" | sed -n 's/^Pages: *//p')" = 1
run --seed 1 --format png --sheets 2 -o -
check "two pictures on standard output, one after the other" \
  test "$(grep -c -a 'IEND' "$work/out")" -eq 2
run --seed 1 --format svg --sheets 2 -o -
check "two SVG documents on standard output, one after the other" \
  test "$(grep -c '^</svg>$' "$work/out")" -eq 2

# A named pipe is written through, never replaced by a file.
mkfifo "$work/fifo"
for format in ops pdf png svg; do
  timeout 30 cat "$work/fifo" >"$work/from-fifo" &
  reader=$!
  run --seed 1 --sheets 2 --format "$format" -o "$work/fifo"
  wait "$reader"
  check "$format into a pipe exits 0" test "$status" -eq 0
  check "$format reaches the pipe's reader" starts_with_magic "$format" "$work/from-fifo"
  check "$format leaves the pipe a pipe" test -p "$work/fifo"
done
check "no temporary file beside the pipe" test "$(ls "$work" | grep -c "^fifo")" -eq 1

exit $((failures > 0))
