#!/usr/bin/env bash
# Installs every Debian package that building, testing and regenerating the
# artwork need. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libjpeg62-turbo-dev libturbojpeg0-dev libcups2-dev libpng-dev
  # the toolkit's own texts (print dialog, edit menus) in the user's language
  qt6-translations-l10n
  # tests: private print server, inspecting what it received, a real display
  cups-daemon cups-client poppler-utils libjpeg-turbo-progs
  xvfb xauth xdotool x11-apps x11-utils libx11-dev imagemagick locales time bc
  # fuzzing: clang with libFuzzer
  clang libclang-rt-14-dev
  # fonts the window asks for, and the ones the artwork is drawn with
  fonts-ipafont-gothic fonts-klee fonts-dejavu-core fonts-dejavu-extra
  # the Debian package: dependencies, checks
  dpkg-dev file lintian desktop-file-utils appstream
  # artwork generator
  python3 python3-pil
  # SVG sheets rendered by two renderers of their own for the tests
  librsvg2-bin chromium
  # Windows: the cross toolchain (the -posix compilers have std::thread),
  # GoogleTest's source to build it with, and Wine to run the tests; Wine
  # sees printers only through libcups, and the printed pages are rendered
  # with Ghostscript; zip packs the Windows programs for release
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  wine wine64 libcups2 ghostscript zip
  # aarch64: the cross compiler, and qemu to run its programs
  g++-aarch64-linux-gnu qemu-user
  # wasm: emscripten (with clang, lld and binaryen) and node to run its programs
  emscripten nodejs
  # the browser build: the written times' font subset; the page's tests
  # drive the chromium above with playwright-core, from npm (npm ci)
  python3-fonttools python3-brotli
)
# npm for the page's tests: the machine's own where it has one (a Node.js
# from elsewhere brings its npm, and Debian's npm would not install beside
# it), else Debian's.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite runs once under a comma-decimal and a Japanese locale.
for loc in de_DE.UTF-8 ja_JP.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc%%.*}\.utf-\?8$"; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
done
