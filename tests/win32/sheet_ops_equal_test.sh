#!/usr/bin/env bash
# The Windows sheet tool, run under Wine, writes the very bytes that the
# Linux one writes for the same options: display lists, standard error and
# exit statuses, on a spread of seeds, grids, modes, pages and sheet counts.
# Also: what the Windows tool cannot write is a usage error.
#
#   sheet_ops_equal_test.sh LINUX_TOOL WINDOWS_TOOL
set -uo pipefail
linux=$1
windows=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$linux" ] || { echo "FAIL: no Linux sheet tool at $linux (build the release preset first)" >&2; exit 1; }
. "$here/../wine/wine-env.sh" "${WINEPREFIX:-}" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cases=(
  "--seed 123456789"
  "--seed 0 --rows 1 --cols 1"
  "--seed 4294967295 --rows 2 --cols 2 --mode 0 --sheets 3"
  "--seed 77 --rows 5 --cols 4 --mode 3 --page 2329x3208"
  "--seed 9 --rows -1 --cols 3"
  "--seed 31337 --rows 4 --cols 25 --mode 4"
  "--seed 5 --rows 4 --cols 19 --mode 2 --sheets 2"
  "--seed 1000 --rows 3 --cols 3 --mode 1 --landscape --dpi 300"
  "--seed 2024 --rows 6 --cols 5 --page 4760x6814 --sheets 4"
  "--seed 12 --rows \$7 --cols 0x3 --mode 7 --paper letter"
  "--seed 8 --rows 11 --cols 11 --mode 5 --sheets 2 --page 99999x77777"
  "--seed 3 --rows 0"
  "--seed 3 --sheets 2 --cols abc"
  "--rows"
)

for args in "${cases[@]}"; do
  # shellcheck disable=SC2086  # each case is a list of words
  "$linux" --format ops $args >"$work/linux.out" 2>"$work/linux.err"
  linux_status=$?
  # shellcheck disable=SC2086
  "$QUORRIN_WINE" "$windows" --format ops $args >"$work/windows.out" 2>"$work/windows.err" </dev/null
  windows_status=$?
  if [ "$linux_status" != "$windows_status" ]; then
    echo "FAIL: $args: exit status $windows_status on Windows, $linux_status on Linux" >&2
    failures=$((failures + 1))
  fi
  if ! cmp -s "$work/linux.out" "$work/windows.out"; then
    echo "FAIL: $args: display lists differ ($(wc -c <"$work/windows.out") bytes on Windows, $(wc -c <"$work/linux.out") on Linux)" >&2
    diff "$work/linux.out" "$work/windows.out" | head -n 5 >&2
    failures=$((failures + 1))
  fi
  if ! cmp -s "$work/linux.err" "$work/windows.err"; then
    echo "FAIL: $args: standard error differs" >&2
    diff "$work/linux.err" "$work/windows.err" | head -n 5 >&2
    failures=$((failures + 1))
  fi
done

# A file named with -o holds the same bytes too.
"$linux" --format ops --seed 42 --sheets 2 -o "$work/linux.ops" 2>/dev/null
"$QUORRIN_WINE" "$windows" --format ops --seed 42 --sheets 2 -o "$work/windows.ops" </dev/null 2>/dev/null
if ! cmp -s "$work/linux.ops" "$work/windows.ops"; then
  echo "FAIL: -o: the files differ" >&2
  failures=$((failures + 1))
fi

for format in pdf png; do
  "$QUORRIN_WINE" "$windows" --format "$format" -o "$work/sheet.$format" </dev/null >/dev/null 2>"$work/err"
  status=$?
  if [ "$status" != 2 ] || ! grep -q "not available on Windows" "$work/err" || [ -e "$work/sheet.$format" ]; then
    echo "FAIL: --format $format on Windows: status $status, '$(cat "$work/err")'" >&2
    failures=$((failures + 1))
  fi
done

echo "${#cases[@]} option sets compared"
exit $((failures > 0))
