#!/usr/bin/env bash
# Installs the Debian packages that one job needs, by what it is for:
#
#   scripts/install-deps.sh [--list] [PURPOSE...]
#
#   program   build and run the Linux window and the sheet tool (scripts/run.sh)
#   site      build the browser version's static site (scripts/web.sh)
#   release, sanitizers, japanese, fuzz, package, windows, aarch64, armhf,
#   s390x, wasm, web
#             one stage of scripts/test.sh each, with what it builds first
#
# Without a PURPOSE, everything: what scripts/test.sh and CI need. With
# --list, prints the packages one a line and installs nothing. Safe to run
# again: apt-get skips what is already there.
set -euo pipefail

purposes=(program site release sanitizers japanese fuzz package windows aarch64 armhf s390x
  wasm web)

usage() {
  echo "usage: scripts/install-deps.sh [--list] [PURPOSE...]; purposes: ${purposes[*]}" >&2
  exit 2
}

packages=()
locales=()

# What the Linux window and the sheet tool are built from and run with.
need_program() {
  packages+=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libjpeg62-turbo-dev libcups2-dev libpng-dev zlib1g-dev
    # the toolkit's own texts (print dialog, edit menus) in the user's language
    qt6-translations-l10n
    # the face the window and the written times fall back to
    fonts-ipafont-gothic
    # The PDF pages' face is cut from it with fontTools at build time.
    # fontTools takes SciPy or munkres: munkres is one small package, SciPy
    # brings NumPy and a BLAS.
    python3 python3-fonttools python3-munkres
  )
}

# The Linux build's whole suite. Every stage that holds another build to
# the release build's sheet tool configures that build, tests included,
# so it needs these too.
need_release() {
  need_program
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev libturbojpeg0-dev
    # private print server, inspecting what it received (pages, PDF
    # structure, pictures), a real display
    cups-daemon cups-client poppler-utils qpdf mupdf-tools libjpeg-turbo-progs
    xvfb xauth xdotool x11-apps x11-utils libx11-dev imagemagick locales time bc
    # the fonts the artwork is drawn with
    fonts-klee fonts-dejavu-core fonts-dejavu-extra
    # the artwork generator, checked against the committed artwork
    python3 python3-pil
    # SVG sheets rendered by two renderers of their own
    librsvg2-bin chromium
  )
  # The suite runs once under a comma-decimal and a Japanese locale.
  locales+=(de_DE.UTF-8 ja_JP.UTF-8)
}

# A cross build of the core and its tests: GoogleTest's source to build
# with the cross compiler, and the build machine's djpeg for the picture
# test's reference; its JPEG library and zlib come from
# scripts/build-jpeg.sh, which unpacks zlib's source with bzip2.
need_cross() {
  need_release
  packages+=(googletest libjpeg-turbo-progs bzip2)
}

# The static site: emscripten (with clang, lld, binaryen and node), the
# written times' font subsets and the face they are cut from (munkres as
# for the program), and the libjpeg-turbo and zlib versions that
# scripts/build-jpeg.sh builds for it, from sources it unpacks with bzip2.
# The web preset configures the core's unit tests too, so GoogleTest's
# source and djpeg come along; they are small.
need_site() {
  packages+=(
    cmake ninja-build python3 python3-fonttools python3-munkres python3-brotli
    fonts-ipafont-gothic emscripten nodejs
    libjpeg62-turbo-dev zlib1g-dev bzip2 googletest libjpeg-turbo-progs
  )
}

need() {
  case $1 in
    program) need_program ;;
    site) need_site ;;
    release | sanitizers | japanese) need_release ;;
    fuzz)
      # clang with libFuzzer; the fuzzers link the core alone, whose PDF
      # face is cut as for the program
      packages+=(
        cmake ninja-build clang libclang-rt-14-dev libjpeg62-turbo-dev zlib1g-dev
        python3 python3-fonttools python3-munkres fonts-ipafont-gothic
      )
      ;;
    package)
      need_release
      # dependencies and checks of the Debian package
      packages+=(dpkg-dev file lintian desktop-file-utils appstream)
      ;;
    windows)
      need_cross
      # The cross toolchain (the -posix compilers have std::thread), its
      # zlib, and Wine to run the tests; Wine sees printers only through
      # libcups, and the printed pages are rendered with Ghostscript; zip
      # packs the Windows programs for release.
      packages+=(
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
        wine wine64 libcups2 ghostscript zip
      )
      ;;
    aarch64) need_cross && packages+=(g++-aarch64-linux-gnu qemu-user) ;;
    armhf) need_cross && packages+=(g++-arm-linux-gnueabihf qemu-user) ;;
    s390x) need_cross && packages+=(g++-s390x-linux-gnu qemu-user) ;;
    wasm) need_cross && need_site ;;
    web)
      need_cross
      need_site
      # The page's tests: the three engines and their drivers (WebKit's
      # under Xvfb, its own print path from Python), driven from npm's
      # packages (npm ci). npm: the machine's own where it has one (a
      # Node.js from elsewhere brings its npm, and Debian's npm would not
      # install beside it), else Debian's.
      packages+=(
        chromium firefox-esr webkit2gtk-driver python3-gi gir1.2-webkit2-4.1 gir1.2-gtk-3.0
        xvfb xauth
      )
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      ;;
    *)
      echo "scripts/install-deps.sh: no purpose '$1'" >&2
      usage
      ;;
  esac
}

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
chosen=("$@")
((${#chosen[@]})) || chosen=("${purposes[@]}")
for purpose in "${chosen[@]}"; do
  need "$purpose"
done
# Each package once, in the order first named.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for loc in ${locales[@]+"${locales[@]}"}; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc%%.*}\.utf-\?8$"; then
    "${sudo_cmd[@]}" sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
done
