#!/usr/bin/env bash
# Takes pictures of the window, from an already built build/release/app/quorrin,
# on a virtual X display:
#   docs/window.png       the window as it first comes up;
#   docs/spin-edits.png   the two counts after typing 100 and 200, three
#                         times enlarged, pixel for pixel: every digit whole.
# Builds nothing. Needs xvfb, xauth, xdotool and imagemagick
# (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/release/app/quorrin
if [ ! -x "$program" ]; then
  echo "screenshot.sh: build the program first (cmake --build --preset release)" >&2
  exit 1
fi
mkdir -p docs
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"

XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  program=$1 runtime=$2
  QT_QPA_PLATFORM=xcb CUPS_SERVER=/nonexistent/cups.sock "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorrin作成" | head -n 1)
  sleep 1  # let it finish painting
  import -window "$window" docs/window.png
  # Into the first count, replace its text; the same in the second; then on
  # to the next control so that no caret stands beside the digits.
  xdotool key --window "$window" Tab ctrl+a type 100
  xdotool key --window "$window" Tab ctrl+a type 200
  xdotool key --window "$window" Tab
  sleep 0.5
  import -window "$window" "$runtime/typed.png"
  # The labels and the two fields, at 96 dpi: left 172, top 10, 146 x 68.
  convert "$runtime/typed.png" -crop 146x68+172+10 +repage -filter point -resize 300% \
    -strip docs/spin-edits.png
' _ "$program" "$runtime"
echo "wrote docs/window.png docs/spin-edits.png"
