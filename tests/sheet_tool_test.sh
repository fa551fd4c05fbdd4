#!/usr/bin/env bash
# The sheet tool as a user meets it: exit statuses, where the output goes,
# and that a failure adds nothing to standard output.
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # check DESCRIPTION COMMAND...: the command must succeed
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

run() {  # run ARGS...: sets status, out and err
  "$tool" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

run --help
check "--help exits 0" test "$status" -eq 0
check "--help shows usage" grep -q '^Usage: quorrin-sheet' "$work/out"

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

exit $((failures > 0))
