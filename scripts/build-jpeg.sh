#!/usr/bin/env bash
# Cross-builds the static libjpeg-turbo of a cross build from Debian's own
# source package, the same version as the Linux build's, and installs it
# under build/jpeg-TARGET/install (where that build looks, see
# cmake/CrossJpeg.cmake). apt fetches the source through a private sources
# list with the system's deb-src line added and verifies it against the
# signed index. Does nothing when that version is already built.
#
#   scripts/build-jpeg.sh windows|aarch64|armhf|s390x|wasm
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
    # emcc's linker runs node scripts that need Debian's acorn module.
    export NODE_PATH=/usr/share/nodejs
    ;;
  *)
    echo "usage: build-jpeg.sh windows|aarch64|armhf|s390x|wasm" >&2
    exit 2
    ;;
esac
# zlib too, for the PDF streams, the same way (build/zlib-TARGET).
"$root/scripts/build-zlib.sh" "$target"

work=$root/build/jpeg-$target
prefix=$work/install

# The version of the Linux build's libjpeg-turbo, so all decode alike.
version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "build-jpeg: libjpeg62-turbo-dev is not installed" >&2; exit 1; }
if [ -f "$prefix/lib/libjpeg.a" ] && [ "$(cat "$prefix/version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi

# The source is the same for every target: fetched once, beside them all.
src=$root/build/jpeg-source
if [ "$(cat "$src/version" 2>/dev/null)" != "$version" ]; then
  debian_source_apt "$src"
  rm -rf "$src/tree" "$src/download"
  mkdir -p "$src/download"
  (cd "$src/download" && apt-get "${apt_options[@]}" source -qq --download-only "libjpeg-turbo=$version")
  mkdir -p "$src/tree"
  tar -xzf "$src"/download/libjpeg-turbo_*.orig.tar.gz -C "$src/tree" --strip-components=1
  echo "$version" >"$src/version"
fi
tree=$src/tree

# SIMD needs nasm, and has no wasm code; the plain C code decodes the same
# pixels. The toolchain file goes to the configure itself: libjpeg-turbo
# takes the pointer size from it (emcc as CC without the file stops at
# "math cannot parse ' * 8'"). The prefix must be absolute: the Windows default
# c:/libjpeg-turbo-gcc64 makes the configure step fail on the build machine.
rm -rf "$work/build"
cmake -S "$tree" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF >/dev/null
cmake --build "$work/build" --target jpeg-static -j "$(nproc)" >/dev/null
rm -rf "$prefix"
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libjpeg.a" "$prefix/lib/"
cp "$tree/jpeglib.h" "$tree/jmorecfg.h" "$tree/jerror.h" "$work/build/jconfig.h" "$prefix/include/"
echo "$version" >"$prefix/version"
echo "build-jpeg: libjpeg-turbo $version for $target in $prefix"
