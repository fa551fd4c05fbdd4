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

# A tmpfs of SIZE, a run of SHEETS sheets into sheet.FORMAT there, which
# fails on FILE, and what stays: the first sheet's piece, whole and nothing
# of the next ("first"), or the old file that was there ("old"), also when
# it is another user's and so is written in place ("theirs").
#     FORMAT SHEETS SIZE FILE        STAYS
cases=(
  "ops    3      96k  sheet.ops   first"  # one sheet is 61 KB: the second does not fit
  "png    3      1m   sheet-2.png first"  # one picture is 625 KB
  "svg    3      96k  sheet-2.svg first"  # one document is 52 KB
  "pdf    3      48k  sheet.pdf   old"    # a document is whole or not there: 3 do not fit
  "pdf    1      48k  sheet.pdf   theirs" # 36 KB fits once, not again in the old file's place
)
for case in "${cases[@]}"; do
  read -r format sheets size file stays <<<"$case"
  what="$format, $sheets sheets on a $size disk"
  umount "$small"
  mount -t tmpfs -o size="$size" tmpfs "$small"
  [ "$stays" = first ] || echo old >"$small/sheet.$format"
  [ "$stays" = theirs ] && chown nobody:nogroup "$small/sheet.$format"
  run --seed 1 --sheets "$sheets" --format "$format" -o "$small/sheet.$format"
  check "$what exits 1" test "$status" -eq 1
  check "$what names $file, with the system's reason" \
    test "$(cat "$work/err")" = "quorrin-sheet: cannot write $small/$file: No space left on device"
  if [ "$stays" = first ]; then
    check "$what keeps the first sheet whole and nothing of the second" \
      cmp -s "$small/sheet.$format" <("$tool" --seed 1 --format "$format" -o - 2>/dev/null)
  else
    check "$what leaves the old file as it was" test "$(cat "$small/sheet.$format")" = old
  fi
  check "$what leaves no temporary file" test "$(ls -A "$small")" = "sheet.$format"
done

# The tool's own old file is replaced by renaming: room for one new copy is
# enough.
umount "$small"
mount -t tmpfs -o size=48k tmpfs "$small"
echo old >"$small/sheet.pdf"
run --seed 1 --format pdf -o "$small/sheet.pdf"
check "pdf over an old file with room for one copy exits 0" test "$status" -eq 0
check "pdf over an old file with room for one copy writes it" \
  cmp -s "$small/sheet.pdf" <("$tool" --seed 1 --format pdf -o - 2>/dev/null)

exit $((failures > 0))
