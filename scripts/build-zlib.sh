#!/usr/bin/env bash
# Cross-builds the static zlib of a cross build from Debian's own source
# package, the same version as the Linux build's zlib1g-dev, so that every
# build deflates a PDF's streams into the same bytes, and installs it under
# build/zlib-TARGET/install (where that build looks, see
# cmake/CrossJpeg.cmake). apt fetches the source through a private sources
# list with the system's deb-src line added and verifies it against the
# signed index. Does nothing when that version is already built.
# scripts/build-jpeg.sh runs it for each target.
#
#   scripts/build-zlib.sh windows|aarch64|armhf|s390x|wasm
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian_source.sh
root=$PWD
target=${1:-}

case $target in
  windows) toolchain=$root/cmake/mingw-w64-x86_64.cmake ;;
  aarch64) toolchain=$root/cmake/aarch64-linux-gnu.cmake ;;
  armhf) toolchain=$root/cmake/arm-linux-gnueabihf.cmake ;;
  s390x) toolchain=$root/cmake/s390x-linux-gnu.cmake ;;
  wasm)
    toolchain=$root/cmake/wasm-node.cmake
    export NODE_PATH=/usr/share/nodejs
    ;;
  *)
    echo "usage: build-zlib.sh windows|aarch64|armhf|s390x|wasm" >&2
    exit 2
    ;;
esac
work=$root/build/zlib-$target
prefix=$work/install

version=$(dpkg-query -W -f='${source:Version}' zlib1g-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "build-zlib: zlib1g-dev is not installed" >&2; exit 1; }
if [ -f "$prefix/lib/libz.a" ] && [ "$(cat "$prefix/version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi

# The source is the same for every target: fetched once, beside them all.
src=$root/build/zlib-source
if [ "$(cat "$src/version" 2>/dev/null)" != "$version" ]; then
  debian_source_apt "$src"
  rm -rf "$src/tree" "$src/download"
  mkdir -p "$src/download"
  # A stable update's source (+debNuM) may be missing from a mirror that
  # has its binaries; its release's source is the same zlib, whose deflate
  # such updates leave alone (the last one mended minizip only).
  (cd "$src/download" &&
    { apt-get "${apt_options[@]}" source -qq --download-only "zlib=$version" 2>/dev/null ||
      { [ "${version%+deb*}" != "$version" ] &&
        apt-get "${apt_options[@]}" source -qq --download-only "zlib=${version%+deb*}"; }; })
  mkdir -p "$src/tree"
  tar -xf "$src"/download/zlib_*.orig.tar.* -C "$src/tree" --strip-components=1
  echo "$version" >"$src/version"
fi
tree=$src/tree

# The library alone, compressing and inflating, without the gz file calls:
# a small build of its own, since zlib's CMake file wants the Windows
# resource files that Debian's repacked source leaves out, and renames the
# source's zconf.h.
rm -rf "$work/build" "$work/wrap"
mkdir -p "$work/wrap"
cat >"$work/wrap/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(zlib_static C)
set(parts adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM parts PREPEND "$tree/")
list(TRANSFORM parts APPEND ".c")
configure_file("$tree/zconf.h.in" zconf.h COPYONLY)
add_library(z STATIC \${parts})
target_include_directories(z PRIVATE \${CMAKE_CURRENT_BINARY_DIR} "$tree")
CMAKE
cmake -S "$work/wrap" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
rm -rf "$prefix"
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libz.a" "$prefix/lib/"
cp "$tree/zlib.h" "$work/build/zconf.h" "$prefix/include/"
echo "$version" >"$prefix/version"
echo "build-zlib: zlib $version for $target in $prefix"
