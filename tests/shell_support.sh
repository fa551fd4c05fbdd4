# shellcheck shell=bash
# Sourced by every shell test, from the test's own folder:
#
#   . "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"      (tests/)
#   . "$(dirname "${BASH_SOURCE[0]}")/../shell_support.sh"   (tests/*/)
#
# Sets `work`, a fresh folder of the test's own, and `failures`, 0. On exit,
# however the test ends, runs the steps given to at_exit, last given first,
# then removes the folder; a test that counted a failure exits 1 even where
# it ends with status 0.
#
#   fail MESSAGE...                 says "FAIL: MESSAGE" and counts a failure
#   note MESSAGE...                 one more line about the last failure
#   check WHAT COMMAND...           fail WHAT unless COMMAND succeeds, and
#                                   then return 1
#   wait_until SECONDS WHAT COMMAND...
#                                   polls COMMAND every 0.1 s until it
#                                   succeeds; past SECONDS (fractions are
#                                   fine), fails "WHAT: not within SECONDS s"
#                                   and returns 1
#   at_exit COMMAND                 a clean-up step, a string for eval; it
#                                   can read the test's exit status in
#                                   `exit_status`

work=$(mktemp -d) || exit 1
failures=0
shell_support_exit_steps=()

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

note() {
  echo "  $*" >&2
}

check() {
  local what=$1
  shift
  "$@" && return
  fail "$what"
  return 1
}

at_exit() {
  shell_support_exit_steps+=("$1")
}

# Microseconds since the epoch. EPOCHREALTIME's separator is the locale's
# decimal point (a comma under de_DE), so every non-digit goes.
shell_support_now_us() {
  local now=${EPOCHREALTIME//[!0-9]/}
  echo "$((10#$now))"
}

wait_until() {
  local seconds=$1 what=$2
  shift 2
  local whole=${seconds%%.*} fraction=${seconds#*.}
  [ "$fraction" = "$seconds" ] && fraction=
  fraction=${fraction}000000
  local deadline=$(($(shell_support_now_us) + ${whole:-0} * 1000000 + 10#${fraction:0:6}))
  # The time COMMAND itself takes counts: a probe of another process can
  # take a second or more.
  until "$@"; do
    if (($(shell_support_now_us) >= deadline)); then
      fail "$what: not within $seconds s"
      return 1
    fi
    sleep 0.1
  done
}

shell_support_on_exit() {
  exit_status=$?
  local i
  for ((i = ${#shell_support_exit_steps[@]} - 1; i >= 0; i--)); do
    eval "${shell_support_exit_steps[i]}"
  done
  rm -rf "$work"
  if [ "$exit_status" = 0 ] && ((failures > 0)); then exit_status=1; fi
  exit "$exit_status"
}
trap shell_support_on_exit EXIT
