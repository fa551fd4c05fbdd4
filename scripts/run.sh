#!/usr/bin/env bash
# Builds Quorrin and runs it: the window when there is a display to show it
# on, otherwise one sheet written to sheet.pdf by the sheet tool.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/quorrin "$@"
fi
echo "run.sh: no display here, so instead of opening the window this makes one sheet" >&2
exec build/release/cli/quorrin-sheet --format pdf -o sheet.pdf "$@"
