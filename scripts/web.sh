#!/usr/bin/env bash
# Builds the browser version (the static site in build/web/site) and serves
# it at http://127.0.0.1:8080/ until Ctrl-C. Installs what it needs first.
#   ./scripts/web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/build-jpeg.sh wasm
export NODE_PATH=/usr/share/nodejs  # emscripten's linker needs Debian's acorn
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target site
echo "Open the address below, click 作成, and print. Ctrl-C stops the server."
exec /usr/bin/python3 scripts/serve_site.py build/web/site "${1:-8080}"
