#!/usr/bin/env bash
# Builds Quorrin and makes one practice sheet.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

build/release/cli/quorrin-sheet --format ops -o sheet.ops "$@"
echo "Wrote sheet.ops, the drawing calls of one sheet (see README.md)." >&2
