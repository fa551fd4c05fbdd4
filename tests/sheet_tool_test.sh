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

# -o writes what the shell's > would write, and keeps what the file is.
echo old >"$work/kept.ops"
chmod 0640 "$work/kept.ops"
ln "$work/kept.ops" "$work/hard-link.ops"
inode=$(stat -c %i "$work/kept.ops")
run --seed 1 --format ops -o "$work/kept.ops"
check "over an old file exits 0" test "$status" -eq 0
check "the old file gets the sheet" cmp -s "$work/kept.ops" <("$tool" --seed 1 --format ops)
check "the old file keeps its mode" test "$(stat -c %a "$work/kept.ops")" = 640
check "the old file stays the same file" test "$(stat -c %i "$work/kept.ops")" = "$inode"
check "its hard link sees the sheet" cmp -s "$work/hard-link.ops" "$work/kept.ops"

ln -s dangling-target.ops "$work/dangling.ops"
run --seed 1 --format ops -o "$work/dangling.ops"
check "through a dangling link exits 0" test "$status" -eq 0
check "a dangling link stays a link" test -L "$work/dangling.ops"
check "a dangling link's target is made" cmp -s "$work/dangling-target.ops" \
  <("$tool" --seed 1 --format ops)

# Refusals by file permissions need a user without root's powers: as root,
# the tool runs as nobody in a folder of nobody's.
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}
run_as_user() {  # run_as_user ARGS...: as run, as that user
  as_user "$tool" "$@" >"$work/out" 2>"$work/err"
  status=$?
}
user_dir=$work/user
mkdir "$user_dir"
if [ "$(id -u)" = 0 ]; then
  chmod 0711 "$work"
  chown nobody:nogroup "$user_dir"
fi
as_user sh -c "echo old >'$user_dir/read-only.ops' && chmod 0444 '$user_dir/read-only.ops'"
run_as_user --seed 1 --format ops -o "$user_dir/read-only.ops"
check "a read-only file is refused" test "$status" -eq 1
check "a read-only file gives the system's reason" test "$(cat "$work/err")" = \
  "quorrin-sheet: cannot write $user_dir/read-only.ops: Permission denied"
check "a read-only file keeps what it had" test "$(cat "$user_dir/read-only.ops")" = old

as_user sh -c "mkdir '$user_dir/locked' && echo old >'$user_dir/locked/sheet.ops' &&
  chmod 0555 '$user_dir/locked'"
run_as_user --seed 1 --format ops -o "$user_dir/locked/sheet.ops"
check "a writable file in a read-only folder exits 0" test "$status" -eq 0
check "a writable file in a read-only folder gets the sheet" \
  cmp -s "$user_dir/locked/sheet.ops" <("$tool" --seed 1 --format ops)
check "a read-only folder gets nothing else" test "$(ls -A "$user_dir/locked")" = sheet.ops
run_as_user --seed 1 --format ops -o "$user_dir/locked/new.ops"
check "a new file in a read-only folder is refused with the system's reason" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $user_dir/locked/new.ops: Permission denied"

# Root writing over another user's file leaves it theirs.
if [ "$(id -u)" = 0 ]; then
  echo old >"$user_dir/theirs.ops"
  chown nobody:nogroup "$user_dir/theirs.ops"
  chmod 0604 "$user_dir/theirs.ops"
  run --seed 1 --format ops -o "$user_dir/theirs.ops"
  check "root over another user's file exits 0" test "$status" -eq 0
  check "another user's file keeps its owner and mode" \
    test "$(stat -c '%U:%G %a' "$user_dir/theirs.ops")" = "nobody:nogroup 604"
else
  echo "SKIP: another user's file needs root"
fi

# Names up to the longest a folder takes, 255 bytes, though the temporary
# name beside the file is longer; a second file of that length too.
for length in 249 255; do
  long=$(printf 'x%.0s' $(seq $((length - 4)))).ops
  for pass in new old; do
    run --seed 1 --format ops -o "$work/$long"
    check "a $length-byte name ($pass file) exits 0" test "$status" -eq 0
    check "a $length-byte name ($pass file) holds the sheet" \
      cmp -s "$work/$long" <("$tool" --seed 1 --format ops)
  done
  check "a $length-byte name leaves no temporary file" test "$(ls "$work" | grep -c '^xxxx')" -eq 1
  rm "$work/$long"
done

# A closed standard stream is not handed to a file the tool opens: the
# output is what it is with every stream open, and writes to a closed
# standard output still fail.
for format in pdf png; do
  "$tool" --seed 1 --format "$format" -o "$work/open.$format" 2>/dev/null
  for closed in '<&-' '>&-' '2>&-'; do
    # Where standard error stays open, its "wrote ..." goes nowhere.
    [ "$closed" = '2>&-' ] || closed+=' 2>/dev/null'
    eval '"$tool" --seed 1 --format "$format" -o "$work/closed.$format"' "$closed"
    check "$format with ${closed%% *} exits 0" test $? -eq 0
    check "$format with ${closed%% *} is the same file" cmp -s "$work/closed.$format" "$work/open.$format"
  done
done
"$tool" --seed 1 --format ops >&- 2>"$work/err"
check "ops on a closed standard output exits 1" test $? -eq 1
check "ops on a closed standard output says why" test "$(cat "$work/err")" = \
  "quorrin-sheet: cannot write standard output: Bad file descriptor"

# Ctrl-C, kill and a closed terminal remove the temporary file, and the
# signal still ends the tool. A background job starts with SIGINT ignored,
# which the tool keeps; env gives it back.
for signal in INT TERM HUP; do
  env --default-signal=INT "$tool" --seed 1 --format png --paper a3 --dpi 2400 \
    -o "$work/signalled.png" 2>/dev/null &
  pid=$!
  wait_until 20 "the temporary file beside signalled.png appears" \
    compgen -G "$work/signalled.png.??????" >/dev/null
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null
  check "SIG$signal ends the tool by the signal" test $? -eq $((128 + $(kill -l "$signal")))
  check "SIG$signal leaves no file" test -z "$(compgen -G "$work/signalled.png*")"
done

# A page too wide for any PNG is refused before anything is allocated (the
# row buffer's size once overflowed an int from 536870912 pixels on).
for page in 536870912x1 1000001x10; do
  run --seed 1 --format png --page "$page" -o "$work/wide.png"
  check "a $page PNG exits 1" test "$status" -eq 1
  check "a $page PNG says why" test "$(cat "$work/err")" = \
    "quorrin-sheet: cannot write $work/wide.png: a PNG holds at most 1000000 pixels each way, not ${page}"
  check "a $page PNG leaves no file" test ! -e "$work/wide.png"
done

# A page any PNG could hold but past the bound on a page's work (a sheet
# of 10^12 pixels would draw for hours and fill the disk) is refused at once.
for page in 1000000x1000000 44722x44722; do
  SECONDS=0
  run --seed 1 --format png --page "$page" -o "$work/huge.png"
  check "a $page PNG is refused at once" test "$SECONDS" -le 5
  check "a $page PNG exits 1" test "$status" -eq 1
  check "a $page PNG names the bound" test "$(cat "$work/err")" = \
    "quorrin-sheet: cannot write $work/huge.png: a PNG page holds at most 2000000000 pixels, not ${page}"
  check "a $page PNG leaves no file" test -z "$(compgen -G "$work/huge.png*")"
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
