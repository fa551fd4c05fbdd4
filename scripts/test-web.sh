#!/usr/bin/env bash
# The browser build: the site, its unit tests under node, and the page in
# headless Chromium. Run by scripts/test.sh as its web stage.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "web stage: nothing built yet"
