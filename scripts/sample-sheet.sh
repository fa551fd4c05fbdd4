#!/usr/bin/env bash
# Renders the sheets shown in the README, at 600 dpi and scaled down into
# docs/: a default sheet (sheet.png) and its answer key (sheet-answers.png),
# and a draw-the-hands sheet (draw-hands.png). Like the window, they read the
# system's counter, not --seed, whose times step in a pattern; so each run
# gives other times. Needs a built build/release (or the sheet tool named by
# QUORRIN_SHEET_TOOL) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool=${QUORRIN_SHEET_TOOL:-build/release/cli/quorrin-sheet}
"$tool" --answers --format png -o "$work/sheet.png" 2>/dev/null
"$tool" --mode 4 --draw-hands --format png -o "$work/draw-hands.png" 2>/dev/null
mkdir -p docs
for picture in sheet sheet-answers draw-hands; do
  convert "$work/$picture.png" -filter Box -resize 800x -strip "docs/$picture.png"
  echo "wrote docs/$picture.png"
done
