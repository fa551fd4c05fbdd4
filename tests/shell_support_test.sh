#!/usr/bin/env bash
# The shell tests' helpers (shell_support.sh), each case in a bash of its
# own that sourced them: wait_until gives up at its deadline, however slow
# the command it polls, and says what it waited for; it returns as soon as
# the thing comes; failures decide the exit status; the clean-up steps run
# last first, then the work folder goes.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/shell_support.sh"

# expect WHAT BODY STATUS OUT ERR MIN_MS MAX_MS: BODY, run after sourcing
# the helpers with `outer` naming this test's folder, exits STATUS, prints
# OUT and ERR (each one line, or empty) and takes MIN_MS to MAX_MS.
expect() {
  local what=$1 body=$2 status=$3 out=$4 err=$5 min_ms=$6 max_ms=$7
  local start took
  start=$(shell_support_now_us)
  outer=$work bash -c ". '$here/shell_support.sh'; $body" >"$work/out" 2>"$work/err"
  local got=$?
  took=$((($(shell_support_now_us) - start) / 1000))
  check "$what: exit status $got, not $status" test "$got" = "$status"
  check "$what: printed '$(cat "$work/out")', not '$out'" test "$(cat "$work/out")" = "$out"
  check "$what: said '$(cat "$work/err")', not '$err'" test "$(cat "$work/err")" = "$err"
  check "$what: took $took ms, not $min_ms to $max_ms" test "$took" -ge "$min_ms" -a "$took" -le "$max_ms"
}

# A command that answers in 0.4 s and never says yes: a wait that counted
# its tries instead of the time (ten tries a second) would take 5 s.
slow_no='slow_no() { sleep 0.4; false; };'

expect "a thing that never comes" \
  'wait_until 1 "the flag file" false; echo "returned $?"' \
  1 "returned 1" "FAIL: the flag file: not within 1 s" 1000 1800
expect "a fraction of a second" \
  'wait_until 0.5 "the flag file" false' \
  1 "" "FAIL: the flag file: not within 0.5 s" 500 1300
expect "a slow command counts its own time" \
  "$slow_no"' wait_until 1 "a slow answer" slow_no' \
  1 "" "FAIL: a slow answer: not within 1 s" 1000 2000
expect "a thing that comes in 0.3 s" \
  '(sleep 0.3; touch "$work/flag") & wait_until 5 "the flag file" test -e "$work/flag"; echo "returned $?"' \
  0 "returned 0" "" 300 1500
expect "check counts only what fails" \
  'check "true" true; check "false" false; echo "$failures"; exit 0' \
  1 "1" "FAIL: false" 0 1000
expect "a skip keeps its status" \
  'fail "counted"; exit 77' \
  77 "" "FAIL: counted" 0 1000
expect "clean-up steps run last first and see the status" \
  'at_exit "echo one >>\"\$outer/steps\""; at_exit "echo two \$exit_status >>\"\$outer/steps\""
   echo "$work" >"$outer/inner-work"; exit 3' \
  3 "" "" 0 1000
check "the steps ran last first: $(cat "$work/steps" 2>/dev/null | tr '\n' ' ')" \
  test "$(cat "$work/steps" 2>/dev/null | tr '\n' ' ')" = "two 3 one "
check "the work folder is gone" test -n "$(cat "$work/inner-work")" -a ! -e "$(cat "$work/inner-work")"

# Where the decimal point is a comma, as in the de_DE test run.
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  LC_ALL=de_DE.UTF-8 expect "a deadline under de_DE" \
    'wait_until 0.5 "the flag file" false' \
    1 "" "FAIL: the flag file: not within 0.5 s" 500 1300
fi

exit $((failures > 0))
