#!/usr/bin/env bash
# Renders the sheet shown in the README: a seeded default sheet at 600 dpi,
# scaled down to docs/sheet.png. Needs a built build/release and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/cli/quorrin-sheet --seed 20261215 --format png -o "$work/sheet.png" 2>/dev/null
mkdir -p docs
convert "$work/sheet.png" -filter Box -resize 800x -strip docs/sheet.png
echo "wrote docs/sheet.png"
