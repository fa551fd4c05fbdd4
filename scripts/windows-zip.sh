#!/usr/bin/env bash
# Makes quorrin-windows-x64.zip from the Windows build: the window program,
# the sheet tool and a short README. Builds them first with the windows
# preset (scripts/build-jpeg.sh windows provides its JPEG library).
#
#   scripts/windows-zip.sh [OUTPUT_DIR]     default: build/windows
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/windows}
cmake --preset windows >/dev/null
cmake --build --preset windows --target quorrin quorrin-sheet
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/quorrin"
cp build/windows/app/quorrin.exe build/windows/cli/quorrin-sheet.exe "$stage/quorrin/"
cat >"$stage/quorrin/README.txt" <<'TXT'
Quorrin for Windows (64-bit)

quorrin.exe        The window: set the rows and columns of clocks and the
                   kind of times, press 作成 to print one practice sheet on
                   the current printer, プリンタ設定 to choose the printer,
                   its paper and orientation.
quorrin-sheet.exe  The sheet tool for the command line: a printer, or the
                   display list. Run "quorrin-sheet --help".

Both programs run on their own: no installation, no DLLs beside them, no
settings written anywhere. The window uses the "ＭＳ Ｐゴシック" and
"ＭＳ ゴシック" fonts; where they are missing another Japanese Gothic face
stands in.
TXT
# Windows line ends for Notepad.
sed -i 's/$/\r/' "$stage/quorrin/README.txt"
mkdir -p "$out"
rm -f "$out/quorrin-windows-x64.zip"
(cd "$stage" && zip -qr -X "$OLDPWD/$out/quorrin-windows-x64.zip" quorrin)
echo "$out/quorrin-windows-x64.zip"
