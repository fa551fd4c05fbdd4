#!/usr/bin/env bash
# The browser build, as scripts/test.sh's web stage runs it: the static site
# and the core's unit tests built with emscripten, the unit tests under node,
# then the page itself in Debian's headless Chromium (tests/web/*.test.mjs),
# against the release build's sheet tool for the exact sheets. Expects the
# packages of scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${QUORRIN_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs  # emscripten's linker needs Debian's acorn

# The reference for the page's display lists.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target quorrin-sheet

./scripts/build-jpeg.sh wasm
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

# playwright-core, pinned by tests/web/package-lock.json; it drives the
# system's chromium and downloads no browser of its own.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
export QUORRIN_SITE=$PWD/build/web/site
export QUORRIN_SHEET_TOOL=$PWD/build/release/cli/quorrin-sheet
(cd tests/web && node --test --test-concurrency=1 ./*.test.mjs)
