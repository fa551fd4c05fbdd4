#!/usr/bin/env bash
# Builds Quorrin and runs it: the window when there is a display to show it
# on, otherwise one sheet written to sheet.pdf by the sheet tool. Installs
# only what the Linux program needs and builds only the two programs, into
# build/program (scripts/test.sh builds the tests, in build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh program
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/program/app/quorrin "$@"
fi
echo "run.sh: no display here, so instead of opening the window this makes one sheet" >&2
exec build/program/cli/quorrin-sheet --format pdf -o sheet.pdf "$@"
