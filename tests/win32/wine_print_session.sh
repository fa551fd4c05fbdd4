# Sourced by the Windows tests that print: the tests' Wine prefix
# (tests/wine/wine-env.sh), a work folder, and a private print server whose
# default queue "capture" takes the PostScript that Wine's driver sends.
#
# Sets `server` (print-server.sh), `work`, `dir` (the server's folder) and
# `failures`, defines `fail MESSAGE...`, and stops the server and removes
# the folder on exit (`end_print_session`, for a caller's own EXIT trap).
session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
server=$session_here/../print-server/print-server.sh
. "$session_here/../wine/wine-env.sh" "${WINEPREFIX:-}" || exit 1
work=$(mktemp -d)
dir=$work/cups
export PRINT_SERVER_PPD=$session_here/../print-server/capture-ps.ppd
end_print_session() {
  "$server" stop "$dir"
  rm -rf "$work"
}
trap end_print_session EXIT
# An eval of nothing succeeds: the server's answer is checked first, or the
# tests would go on against the system's print service.
session_start=$("$server" start "$dir") || exit 1
eval "$session_start"
[ "${CUPS_SERVER:-}" = "$dir/cups.sock" ] || exit 1
unset PRINTER LPDEST
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
