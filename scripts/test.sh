#!/usr/bin/env bash
# Builds everything and runs every test: once in the release build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer with a comma-decimal
# locale, once more with a Japanese one; then each fuzzer briefly; then
# builds the Debian package and installs, runs and removes it; then the
# Windows build, cross-built with mingw-w64, with its tests under Wine; then
# the core and the sheet tool for aarch64 under qemu and for wasm under node.
# Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
for preset in release asan-ubsan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

ctest --preset release -j "$jobs"
LC_ALL=de_DE.UTF-8 ctest --preset asan-ubsan -j "$jobs"
LC_ALL=ja_JP.UTF-8 ctest --preset release -j "$jobs" -L unit

# A few seconds of each fuzzer from its committed seeds, so that an input
# that once failed keeps being tried.
./scripts/fuzz.sh 5

# --- Debian package -------------------------------------------------------
# Built from the release build and validated (lintian, desktop-file-validate,
# appstreamcli); then installed with apt-get, both programs run from
# /usr/bin, and purged, leaving nothing behind.
deb=$(./scripts/package-deb.sh | tail -n 1)
tests/package_test.sh "$deb"

# --- Windows --------------------------------------------------------------
# The same sources for x86_64-w64-mingw32, the tests under Wine in
# a private prefix (which also compare the Windows sheet tool's output with
# the release build's, and print through GDI on a private print server).
windows_start=$SECONDS
./scripts/build-jpeg.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
. tests/wine/wine-env.sh "$PWD/build/windows/wineprefix"
trap quorrin_wine_stop EXIT
ctest --preset windows -j "$jobs"
# The release zip, and the sheet tool run from it alone.
zip=$(./scripts/windows-zip.sh | tail -n 1)
tests/win32/windows_zip_test.sh "$zip"
echo "Windows stage: $((SECONDS - windows_start)) s"

# --- aarch64 --------------------------------------------------------------
# The core and the sheet tool without a backend, for another processor: the
# unit tests under qemu, and the tool's display lists, messages and exit
# statuses against the release build's (tests/sheet_ops_equal_test.sh, one
# of the ctest cases).
aarch64_start=$SECONDS
./scripts/build-jpeg.sh aarch64
cmake --preset aarch64 >/dev/null
cmake --build --preset aarch64 -j "$jobs"
ctest --preset aarch64 -j "$jobs"
echo "aarch64 stage: $((SECONDS - aarch64_start)) s"

# --- wasm -----------------------------------------------------------------
# The same for WebAssembly, built with emscripten and run under node.
wasm_start=$SECONDS
./scripts/build-jpeg.sh wasm
cmake --preset wasm-node >/dev/null
cmake --build --preset wasm-node -j "$jobs"
ctest --preset wasm-node -j "$jobs"
echo "wasm stage: $((SECONDS - wasm_start)) s"
