#!/usr/bin/env bash
# The browser build, as scripts/test.sh's web stage runs it: the static site
# and the core's unit tests built with emscripten, the unit tests under node,
# then the page itself (tests/web/*.test.mjs) in Debian's Chromium, Firefox
# ESR and WebKitGTK in turn, against the release build's sheet tool for the
# exact sheets. Expects the packages of scripts/install-deps.sh.
#   QUORRIN_PAGE_ENGINES="chromium firefox webkit"  the engines, in order
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${QUORRIN_JOBS:-$(nproc)}
engines=${QUORRIN_PAGE_ENGINES:-chromium firefox webkit}
export NODE_PATH=/usr/share/nodejs  # emscripten's linker needs Debian's acorn

# The reference for the page's display lists.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target quorrin-sheet

./scripts/build-jpeg.sh wasm
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs" -LE page

# The page tests, one engine after another. The drivers are installed from
# tests/web/package-lock.json by the first test (npm ci); they drive the
# system's browsers and download none. WebKit's tests start their own
# WebKitWebDriver on a free port, on an Xvfb display of their own.
for engine in $engines; do
  start=$(date +%s)
  ctest --preset web -L "page-$engine"
  echo "web: the page tests in $engine took $(( $(date +%s) - start )) s"
done
