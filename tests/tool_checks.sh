# What the sheet tool's shell tests share beside shell_support.sh, which
# they source first: run reads `tool` (the program) and writes into `work`.

run() {  # run ARGS...: sets status, out and err
  "$tool" "$@" >"$work/out" 2>"$work/err"
  status=$?
}
