# Sourced by the Windows tests that print: the shell tests' helpers
# (tests/shell_support.sh), the tests' Wine prefix (tests/wine/wine-env.sh),
# and a private print server whose default queue "capture" takes the
# PostScript that Wine's driver sends.
#
# Sets `server` (print-server.sh) and `dir` (the server's folder, in
# `work`), and stops the server on exit, after the caller's own at_exit
# steps.
session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$session_here/../shell_support.sh"
server=$session_here/../print-server/print-server.sh
. "$session_here/../wine/wine-env.sh" "${WINEPREFIX:-}" || exit 1
dir=$work/cups
export PRINT_SERVER_PPD=$session_here/../print-server/capture-ps.ppd
at_exit '"$server" stop "$dir"'
# An eval of nothing succeeds: the server's answer is checked first, or the
# tests would go on against the system's print service.
session_start=$("$server" start "$dir") || exit 1
eval "$session_start"
[ "${CUPS_SERVER:-}" = "$dir/cups.sock" ] || exit 1
unset PRINTER LPDEST
