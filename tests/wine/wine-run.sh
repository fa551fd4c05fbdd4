#!/usr/bin/env bash
# Runs one Windows program under Wine in the tests' private prefix; ctest
# uses it as the emulator of the Windows build. Started on its own, it sets
# the prefix up and lets the wineserver end a minute after its last program.
set -euo pipefail
export QUORRIN_WINESERVER_LINGER=${QUORRIN_WINESERVER_LINGER-60}
# An explicit argument: a sourced script would otherwise see ours.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "${WINEPREFIX:-}"
exec "$QUORRIN_WINE" "$@"
