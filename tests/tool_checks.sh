# The checks the sheet tool's shell tests share. They read `tool` (the
# program) and `work` (the test's folder) and count into `failures`.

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
