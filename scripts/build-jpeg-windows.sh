#!/usr/bin/env bash
# Cross-builds the static libjpeg-turbo for the Windows programs from
# Debian's own source package, the same version as the Linux build's, and
# installs it under build/jpeg-windows/install (where the windows preset
# looks). apt fetches the source through a private sources list with the
# system's deb-src line added and verifies it against the signed index.
# Does nothing when that version is already built.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/jpeg-windows
prefix=$work/install
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The version of the Linux build's libjpeg-turbo, so both decode alike.
version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "build-jpeg-windows: libjpeg62-turbo-dev is not installed" >&2; exit 1; }
if [ -f "$prefix/lib/libjpeg.a" ] && [ "$(cat "$prefix/version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi

apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources"
# Every deb line of the system's deb822 sources, as a deb-src line of the same
# archive, suites and keyring.
sources=$apt_dir/sources/debian-src.sources
: >"$sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$sources"
  echo >>"$sources"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
else
  : >"$apt_dir/sources.list"
fi
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Debug::NoLocking=1"
)
# apt's download user cannot write into a build folder owned by root.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq
src=$work/src
rm -rf "$src"
mkdir -p "$src"
(cd "$src" && apt-get "${apt_options[@]}" source -qq --download-only "libjpeg-turbo=$version")
orig=$(ls "$src"/libjpeg-turbo_*.orig.tar.gz)
tar -xzf "$orig" -C "$src"
tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo*' | head -n 1)

# SIMD needs nasm; the plain C code decodes the same pixels. The prefix
# must be absolute: the Windows default c:/libjpeg-turbo-gcc64 makes the
# configure step fail on the build machine.
cmake -S "$tree" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF >/dev/null
cmake --build "$work/build" --target jpeg-static -j "$(nproc)" >/dev/null
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libjpeg.a" "$prefix/lib/"
cp "$tree/jpeglib.h" "$tree/jmorecfg.h" "$tree/jerror.h" "$work/build/jconfig.h" "$prefix/include/"
echo "$version" >"$prefix/version"
echo "build-jpeg-windows: libjpeg-turbo $version in $prefix"
