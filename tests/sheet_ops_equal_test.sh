#!/usr/bin/env bash
# A cross-built sheet tool, run under its emulator (Wine, qemu, node),
# writes the very bytes that the x86-64 Linux one writes for the same
# options: display lists, standard output and error, and exit statuses, on
# a spread of seeds, grids, modes, pages, sheet counts, answer keys and
# failures; into a file, a pipe and standard output; SVG and PDF documents
# too. Also: what that build cannot write is a usage error that says so and
# makes no file.
#
#   sheet_ops_equal_test.sh [--refuses 'OPTIONS']... [--saying TEXT] \
#       REFERENCE_TOOL TOOL [RUNNER ARGS...]
#
# TOOL runs as `RUNNER ARGS... TOOL OPTIONS`; each --refuses gives options
# that TOOL must refuse with status 2 and TEXT on standard error.
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
refusals=()
saying=
while [ $# -gt 0 ]; do
  case $1 in
    --refuses) refusals+=("$2"); shift 2 ;;
    --saying) saying=$2; shift 2 ;;
    *) break ;;
  esac
done
reference=$1
tool=$2
shift 2
runner=("$@")
[ -x "$reference" ] || { fail "no reference sheet tool at $reference (build the release preset first)"; exit 1; }
# The system's reasons are compared word for word, in English.
export LC_ALL=C.UTF-8

# run_both OPTIONS...: both tools' stdout, stderr and status in
# $work/{reference,tool}.{out,err,status}.
run_both() {
  "$reference" "$@" >"$work/reference.out" 2>"$work/reference.err" </dev/null
  echo $? >"$work/reference.status"
  "${runner[@]}" "$tool" "$@" >"$work/tool.out" 2>"$work/tool.err" </dev/null
  echo $? >"$work/tool.status"
}

# compare_both WHAT: the three outputs of the last run_both agree.
compare_both() {
  if ! cmp -s "$work/reference.status" "$work/tool.status"; then
    fail "$1: exit status $(<"$work/tool.status") here, $(<"$work/reference.status") on x86-64"
  fi
  if ! cmp -s "$work/reference.out" "$work/tool.out"; then
    fail "$1: standard output differs ($(wc -c <"$work/tool.out") bytes here, $(wc -c <"$work/reference.out") on x86-64)"
    diff "$work/reference.out" "$work/tool.out" | head -n 5 >&2
  fi
  if ! cmp -s "$work/reference.err" "$work/tool.err"; then
    fail "$1: standard error differs"
    diff "$work/reference.err" "$work/tool.err" | head -n 5 >&2
  fi
}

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
  "--seed 1 --rows 100 --cols 100"
  "--seed 6 --rows 2 --cols 3 --mode 1 --answers --sheets 2"
  "--seed 7 --mode 2 --answers --answer-style kanji --landscape"
  "--seed 8 --mode 4 --draw-hands --answers --answer-style digits --dpi 1"
  "--seed 50 --rows 12 --cols 9 --paper b5 --minute-ring --hand-colours --answers"
  "--seed 51 --mode 5 --tricky 50 --sheets 3 --numerals quarters --hands hour"
  "--seed 52 --mode 2 --tricky 100 --draw-hands --hands minute --answers --answer-style kanji"
  "--seed 26 --class-size 4 --answers --write-names --mode 3 --tricky 40"
  "--reprint 2222-2222-2222"
  "--seed 3 --rows 0"
  "--seed 3 --sheets 2 --cols abc"
  "--seed 3 --rows 200 --cols 100"
  "--rows"
  "--seed -1"
  "--colour"
)
for args in "${cases[@]}"; do
  # shellcheck disable=SC2086  # each case is a list of words
  run_both --format ops $args
  compare_both "$args"
done

# SVG documents too, one after another on standard output, and into files.
svg_cases=(
  "--seed 123456789"
  "--seed 6 --rows 2 --cols 3 --mode 1 --answers --sheets 2"
  "--seed 8 --mode 4 --draw-hands --answers --answer-style digits --dpi 150"
  "--seed 53 --mode 4 --minute-ring --hand-colours --answers --dpi 150"
  "--seed 1000 --rows 3 --cols 3 --landscape --paper letter --dpi 300"
  "--seed 2 --rows 5 --cols 5 --page 200x300"
)
for args in "${svg_cases[@]}"; do
  # shellcheck disable=SC2086
  run_both --format svg -o - $args
  compare_both "--format svg $args"
done
mkdir "$work/reference-svg" "$work/tool-svg"
"$reference" --format svg --seed 42 --sheets 2 --answers -o "$work/reference-svg/s.svg" 2>/dev/null </dev/null
"${runner[@]}" "$tool" --format svg --seed 42 --sheets 2 --answers -o "$work/tool-svg/s.svg" 2>/dev/null </dev/null
diff -r "$work/reference-svg" "$work/tool-svg" >/dev/null || fail "--format svg -o FILE: the documents differ"

# PDF documents, every page of a run in one, on standard output and into a
# file; and without --format, sheet.pdf, as on every build.
pdf_cases=(
  "--seed 123456789"
  "--seed 6 --rows 2 --cols 3 --mode 1 --answers --sheets 2"
  "--seed 8 --mode 4 --draw-hands --answers --answer-style digits --dpi 150"
  "--seed 53 --mode 4 --minute-ring --hand-colours --answers --dpi 150"
  "--seed 1000 --rows 3 --cols 3 --landscape --paper b5 --dpi 300"
  "--seed 2 --rows 5 --cols 5 --page 200x300"
  "--seed 3 --rows 0"
)
for args in "${pdf_cases[@]}"; do
  # shellcheck disable=SC2086
  run_both --format pdf -o - $args
  compare_both "--format pdf $args"
done
mkdir "$work/default"
(cd "$work/default" && "${runner[@]}" "$tool" --seed 42 --answers </dev/null 2>/dev/null) ||
  fail "without --format: exit status $?"
"$reference" --format pdf --seed 42 --answers -o "$work/default.pdf" 2>/dev/null </dev/null
cmp -s "$work/default.pdf" "$work/default/sheet.pdf" || fail "without --format: no sheet.pdf as PDF's"

# The help lists what each build writes; all else in it is the same.
run_both --help
for side in reference tool; do
  grep -v '^  --format ' "$work/$side.out" >"$work/$side.help" && mv "$work/$side.help" "$work/$side.out"
done
compare_both --help
run_both --version
compare_both --version

# A file named with -o holds the same bytes too; a sheet that fails leaves
# an existing file as it was, and makes no new one.
"$reference" --format ops --seed 42 --sheets 2 --answers -o "$work/expected.ops" </dev/null
"${runner[@]}" "$tool" --format ops --seed 42 --sheets 2 --answers -o "$work/tool.ops" </dev/null
status=$?
[ "$status" = 0 ] || fail "-o FILE: exit status $status"
cmp -s "$work/expected.ops" "$work/tool.ops" || fail "-o FILE: the files differ"
# (Both fail here, neither touches the file.)
run_both --format ops --seed 42 --rows 0 -o "$work/tool.ops"
compare_both "-o FILE, a failed sheet"
cmp -s "$work/expected.ops" "$work/tool.ops" || fail "-o FILE: a failed sheet changed the file"
run_both --format ops --seed 42 --rows 0 -o "$work/new.ops"
[ ! -e "$work/new.ops" ] || fail "-o FILE: a failed sheet made a file"
# Where the file cannot be written: the same message, with the system's
# reason.
run_both --format ops --seed 42 -o "$work/no-such-folder/sheet.ops"
compare_both "-o into a missing folder"

# Through a pipe whose reader is slower than the writer: every byte
# arrives, in order.
"$reference" --format ops --seed 8 --rows 11 --cols 11 --sheets 3 </dev/null |
  (sleep 0.5; cat) >"$work/reference.out"
"${runner[@]}" "$tool" --format ops --seed 8 --rows 11 --cols 11 --sheets 3 </dev/null |
  (sleep 0.5; cat) >"$work/tool.out"
status=("${PIPESTATUS[@]}")
[ "${status[0]}" = 0 ] || fail "a pipe: exit status ${status[0]}"
cmp -s "$work/reference.out" "$work/tool.out" || fail "a pipe: the display lists differ"

# What this build cannot do: status 2, the reason, and no file, not even
# the default one in the current folder.
mkdir "$work/refused"
for args in "${refusals[@]}"; do
  # shellcheck disable=SC2086
  (cd "$work/refused" && "${runner[@]}" "$tool" $args </dev/null >/dev/null 2>"$work/err")
  status=$?
  if [ "$status" != 2 ] || ! grep -qF "$saying" "$work/err" || [ -n "$(ls -A "$work/refused")" ]; then
    fail "$args: status $status, '$(cat "$work/err")', files: $(ls -A "$work/refused")"
  fi
  rm -rf "${work:?}/refused/"*
done

echo "${#cases[@]} option sets compared, ${#refusals[@]} refusals checked"
exit $((failures > 0))
