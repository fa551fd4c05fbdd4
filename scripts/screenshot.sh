#!/usr/bin/env bash
# Takes a picture of the window as it first comes up, from an already built
# build/release/app/quorrin, on a virtual X display: docs/window.png.
# Builds nothing. Needs xvfb, xauth, xdotool and imagemagick
# (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/release/app/quorrin
out=docs/window.png
if [ ! -x "$program" ]; then
  echo "screenshot.sh: build the program first (cmake --build --preset release)" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"

XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  program=$1 out=$2
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorrin作成" | head -n 1)
  sleep 1  # let it finish painting
  import -window "$window" "$out"
' _ "$program" "$out"
echo "wrote $out"
