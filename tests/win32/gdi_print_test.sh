#!/usr/bin/env bash
# The Windows sheet tool prints through GDI under Wine, on a private print
# server whose queue takes the PostScript that Wine's driver sends: one job
# of one page with an empty title, the first clock's rim where the geometry
# puts it; the printers are listed; no printers and a gone printer fail
# with their messages and print nothing.
#
#   gdi_print_test.sh WINDOWS_TOOL PRINTER_TESTS
set -uo pipefail
tool=$1
printer_tests=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_print_session.sh"

run() {  # run ARGS...: sets status, out and err
  "$QUORRIN_WINE" "$tool" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

run --list-printers
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "* capture" ] ||
  fail "--list-printers: status $status, '$(cat "$work/out")' '$(cat "$work/err")'"

run --printer --seed 123456789
[ "$status" = 0 ] || fail "--printer: status $status, '$(cat "$work/err")'"
"$server" jobs "$dir" >"$work/jobs"
if [ "$(wc -l <"$work/jobs")" != 1 ]; then
  fail "expected one job, got: $(cat "$work/jobs")"
else
  # Fields by cut: read would merge the tabs around an empty title.
  title=$(cut -f2 "$work/jobs")
  file=$(cut -f3 "$work/jobs")
  [ -z "$title" ] || fail "job title '$title', not empty"
  "$here/check_printed_sheet.sh" "$file" || fail "the printed sheet, above"
fi

# The printer's own cases; of their jobs one is printed and one cancelled.
"$QUORRIN_WINE" "$printer_tests" >"$work/printer-tests" 2>&1 </dev/null ||
  fail "the printer's cases: $(grep -E 'Failure|FAILED|Expected|Which is|  ' "$work/printer-tests" | head -n 20)"
[ "$("$server" jobs "$dir" | wc -l)" = 2 ] || fail "jobs after the printer's cases: $("$server" jobs "$dir")"

# A printer that has gone since the program started: the spooler may still
# offer it, so the job must be checked to its end.
"$server" add-queue "$dir" other >/dev/null
"$server" delete-queue "$dir" capture
run --printer other --seed 1
[ "$status" = 0 ] || fail "--printer other: status $status, '$(cat "$work/err")'"
run --printer capture --seed 1
[ "$status" = 1 ] && [ -s "$work/err" ] || fail "a gone printer: status $status, '$(cat "$work/err")'"
"$server" delete-queue "$dir" other
run --printer --seed 1
[ "$status" = 1 ] && [ "$(cat "$work/err")" = "quorrin-sheet: デフォルトプリンタが存在しません" ] ||
  fail "no printers: status $status, '$(cat "$work/err")'"
[ "$("$server" jobs "$dir" | wc -l)" = 3 ] || fail "jobs after the failures: $("$server" jobs "$dir")"

exit $((failures > 0))
