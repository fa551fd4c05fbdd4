#!/usr/bin/env bash
# The Windows release zip holds the two programs and the README, and they
# run from a folder of their own with nothing else beside them.
#
#   windows_zip_test.sh ZIP
set -uo pipefail
zip=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../shell_support.sh"
. "$here/../wine/wine-env.sh" "${WINEPREFIX:-}" || exit 1

/usr/bin/python3 - "$zip" "$work" <<'PY' || fail "the zip's contents, above"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    # The folder's own entry aside, exactly these files.
    names = sorted(n for n in archive.namelist() if n != "quorrin/")
    if names != ["quorrin/README.txt", "quorrin/quorrin-sheet.exe", "quorrin/quorrin.exe"]:
        sys.exit(f"the zip holds {names}")
    archive.extractall(sys.argv[2])
    readme = archive.read("quorrin/README.txt")
    if b"\r\n" not in readme or b"\n" in readme.replace(b"\r\n", b""):
        sys.exit("README.txt does not have Windows line ends")
PY

tool=$work/quorrin/quorrin-sheet.exe
version=$("$QUORRIN_WINE" "$tool" --version 2>&1 </dev/null)
[ "$version" = "quorrin-sheet 1.0.0.0" ] || fail "--version from the zip: '$version'"
"$QUORRIN_WINE" "$tool" --format ops --seed 1 -o "$work/sheet.ops" </dev/null >/dev/null 2>&1 ||
  fail "the sheet tool from the zip cannot write a display list"
[ -s "$work/sheet.ops" ] || fail "the sheet tool from the zip wrote nothing"
exit $((failures > 0))
