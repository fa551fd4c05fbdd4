#!/usr/bin/env bash
# The sheet tool when the output cannot take what is written: a private full
# device and a tiny private tmpfs, both made here, never the system's /dev
# nodes. Needs root (mknod, mount); exits 77, counted as skipped, otherwise.
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
# shellcheck source=tests/tool_checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/tool_checks.sh"
# The system's reasons are compared word for word, in English.
export LC_ALL=C.UTF-8
tool=$1
small=$work/small
at_exit 'mountpoint -q "$small" && umount "$small"'

skip() {
  echo "SKIP: $*"
  exit 77
}

mknod "$work/full" c 1 7 2>/dev/null || skip "mknod needs root"
mkdir "$small"
# Room for one default sheet in each format, not for two. The kernel counts
# whole pages of 4 KiB.
mount -t tmpfs -o size=96k tmpfs "$small" 2>/dev/null || skip "mounting a tmpfs needs root"

for format in ops pdf png svg; do
  run --seed 1 --format "$format" -o "$work/full"
  check "$format on a full device exits 1" test "$status" -eq 1
  check "$format on a full device gives the system's reason" \
    test "$(cat "$work/err")" = "quorrin-sheet: cannot write $work/full: No space left on device"
  check "$format leaves the device a device" test -c "$work/full"
done

umount "$small"
# Ops: one sheet is 61 KB, so the second does not fit.
mount -t tmpfs -o size=96k tmpfs "$small"
run --seed 1 --sheets 3 --format ops -o "$small/sheet.ops"
check "ops on a full disk exits 1" test "$status" -eq 1
check "ops on a full disk says why" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $small/sheet.ops: No space left on device"
check "ops keeps the first sheet whole" test "$(grep -c '^begin-doc$' "$small/sheet.ops")" -eq 1
check "ops keeps nothing of the second" test "$(grep -c '^end-doc$' "$small/sheet.ops")" -eq 1
check "ops ends with the first sheet's last time" test "$(tail -n 1 "$small/sheet.ops")" = \
  "$("$tool" --seed 1 --format ops | tail -n 1)"
check "ops leaves no temporary file" test "$(ls "$small")" = sheet.ops

umount "$small"
# PNG: one picture is 625 KB.
mount -t tmpfs -o size=1m tmpfs "$small"
run --seed 1 --sheets 3 --format png -o "$small/sheet.png"
check "png on a full disk exits 1" test "$status" -eq 1
check "png on a full disk names the picture that failed" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $small/sheet-2.png: No space left on device"
check "png keeps the first picture whole" \
  cmp -s "$small/sheet.png" <("$tool" --seed 1 --format png -o - 2>/dev/null)
check "png keeps nothing of the second" test "$(ls "$small")" = sheet.png

umount "$small"
# SVG: one document is 52 KB, so the second does not fit.
mount -t tmpfs -o size=96k tmpfs "$small"
run --seed 1 --sheets 3 --format svg -o "$small/sheet.svg"
check "svg on a full disk exits 1" test "$status" -eq 1
check "svg on a full disk names the document that failed" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $small/sheet-2.svg: No space left on device"
check "svg keeps the first document whole" \
  cmp -s "$small/sheet.svg" <("$tool" --seed 1 --format svg -o - 2>/dev/null)
check "svg keeps nothing of the second" test "$(ls "$small")" = sheet.svg

umount "$small"
# PDF: a document is whole or not there; three sheets do not fit.
mount -t tmpfs -o size=48k tmpfs "$small"
echo old >"$small/sheet.pdf"
run --seed 1 --sheets 3 --format pdf -o "$small/sheet.pdf"
check "pdf on a full disk exits 1" test "$status" -eq 1
check "pdf on a full disk says why" \
  test "$(cat "$work/err")" = "quorrin-sheet: cannot write $small/sheet.pdf: No space left on device"
check "pdf leaves the old file as it was" test "$(cat "$small/sheet.pdf")" = old
check "pdf leaves no temporary file" test "$(ls "$small")" = sheet.pdf

exit $((failures > 0))
