#!/usr/bin/env bash
# Builds and runs the tests, stage by stage:
#
#   scripts/test.sh [STAGE...]
#
# STAGE is one of release, sanitizers, japanese, fuzz, package, windows,
# aarch64, armhf, s390x, wasm, web; without one, all of them in that order,
# as CI runs them. Each stage builds what it needs, so each one also runs
# alone on a fresh clone, and prints how long it took in seconds. Installs
# what the stages named need first (scripts/install-deps.sh, whose purposes
# are the stages), or without a STAGE everything. QUORRIN_JOBS sets the
# parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

stages=(release sanitizers japanese fuzz package windows aarch64 armhf s390x wasm web)

usage() {
  echo "usage: scripts/test.sh [STAGE...]; stages: ${stages[*]}" >&2
  exit 2
}

jobs=${QUORRIN_JOBS:-$(nproc)}

# Builds the release build, or brings it up to date: the suite's own first
# run, and the tool that every cross build's output must equal.
build_release() {
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" "$@"
}

# --- release --------------------------------------------------------------
# Every test of the Linux build: unit tests, the sheet tool, printing on the
# private print server, the window offscreen and under Xvfb.
stage_release() {
  build_release
  ctest --preset release -j "$jobs"
}

# --- sanitizers -----------------------------------------------------------
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, with
# a comma-decimal locale, so that no number is read or written through the
# locale.
stage_sanitizers() {
  cmake --preset asan-ubsan >/dev/null
  cmake --build --preset asan-ubsan -j "$jobs"
  LC_ALL=de_DE.UTF-8 ctest --preset asan-ubsan -j "$jobs"
}

# --- japanese -------------------------------------------------------------
# The unit tests of the release build once more under a Japanese locale, the
# one the program's users run it in.
stage_japanese() {
  build_release
  LC_ALL=ja_JP.UTF-8 ctest --preset release -j "$jobs" -L unit
}

# --- fuzz -----------------------------------------------------------------
# A few seconds of each fuzzer from its committed seeds, so that an input
# that once failed keeps being tried.
stage_fuzz() {
  QUORRIN_JOBS=$jobs ./scripts/fuzz.sh 5
}

# --- package --------------------------------------------------------------
# Built from the release build and validated (lintian, desktop-file-validate,
# appstreamcli); then installed with apt-get, both programs run from
# /usr/bin, and purged, leaving nothing behind.
stage_package() {
  local deb
  deb=$(./scripts/package-deb.sh | tail -n 1)
  tests/package_test.sh "$deb"
}

# --- windows --------------------------------------------------------------
# The same sources for x86_64-w64-mingw32, the tests under Wine in a private
# prefix (which also compare the Windows sheet tool's output with the
# release build's, and print through GDI on a private print server).
stage_windows() {
  build_release --target quorrin-sheet
  ./scripts/build-jpeg.sh windows
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  . tests/wine/wine-env.sh "$PWD/build/windows/wineprefix"
  # The stage runs in a subshell of its own: the server ends with it.
  trap quorrin_wine_stop EXIT
  ctest --preset windows -j "$jobs"
  # The release zip, and the sheet tool run from it alone.
  local zip
  zip=$(./scripts/windows-zip.sh | tail -n 1)
  tests/win32/windows_zip_test.sh "$zip"
}

# --- aarch64, armhf, s390x -----------------------------------------------
# The core and the sheet tool without a backend, for another processor: the
# unit tests under qemu, and the tool's display lists, SVG documents,
# messages and exit statuses against the release build's
# (tests/sheet_ops_equal_test.sh, one of the ctest cases). aarch64 is 64-bit
# Arm; armhf is 32-bit Arm, where long double is a double and there is no
# 128-bit integer, so the points take the exact model's 32-bit product;
# s390x is big-endian.
stage_cross() {
  build_release --target quorrin-sheet
  ./scripts/build-jpeg.sh "$1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
stage_aarch64() { stage_cross aarch64; }
stage_armhf() { stage_cross armhf; }
stage_s390x() { stage_cross s390x; }

# --- wasm -----------------------------------------------------------------
# The same for WebAssembly, built with emscripten and run under node.
stage_wasm() {
  build_release --target quorrin-sheet
  ./scripts/build-jpeg.sh wasm
  cmake --preset wasm-node >/dev/null
  cmake --build --preset wasm-node -j "$jobs"
  ctest --preset wasm-node -j "$jobs"
}

# --- web ------------------------------------------------------------------
# The browser build: the site, its unit tests under node, and the page in
# headless Chromium.
stage_web() {
  ./scripts/test-web.sh
}

chosen=("$@")
((${#chosen[@]})) || chosen=("${stages[@]}")
for name in "${chosen[@]}"; do
  case " ${stages[*]} " in
    *" $name "*) ;;
    *)
      echo "scripts/test.sh: no stage '$name'" >&2
      usage
      ;;
  esac
done

if (($#)); then
  ./scripts/install-deps.sh "${chosen[@]}"
else
  ./scripts/install-deps.sh
fi

current=
started=0
trap '[ -z "$current" ] || echo "$current stage failed after $((SECONDS - started)) s" >&2' EXIT
for name in "${chosen[@]}"; do
  current=$name
  started=$SECONDS
  echo "=== $name stage"
  # A subshell each, so that what one stage sets up (Wine's environment, its
  # exit trap) ends with it.
  ("stage_$name")
  echo "$name stage: $((SECONDS - started)) s"
done
current=
