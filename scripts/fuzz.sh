#!/usr/bin/env bash
# Fuzzes with libFuzzer what users and files hand the program: the picture
# readers (BMP, JPEG), the count reader with the spin edit's step, the sheet
# tool's options and the display-list reader. Each runs for a bounded time,
# default 60 s; pass another number of seconds. Each starts from its seeds
# in tests/fuzz/corpus/NAME (the picture readers from the artwork) and keeps
# what it finds in build/fuzz/NAME/corpus. A failing input is left as
# build/fuzz/NAME/crash-*: add it to the seeds so that it stays found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

build() {  # build NAME SOURCES... [LIBS]
  local name=$1
  shift
  clang++ "${flags[@]}" "tests/fuzz/${name}_fuzzer.cc" "$@" -o "$out/${name}_fuzzer"
}

build picture platform/bitmap_graphic.cc platform/jpeg_graphic.cc platform/errors.cc -ljpeg
build count platform/count.cc platform/ui/spin_text.cc
build options cli/options.cc
build display_list platform/display_list.cc platform/recording_printer.cc platform/printer.cc \
  platform/canvas.cc platform/errors.cc

mkdir -p "$out/picture/seeds"
cp assets/*.bmp assets/name.jpg "$out/picture/seeds/"

for name in picture count options display_list; do
  seeds=tests/fuzz/corpus/$name
  [ "$name" = picture ] && seeds=$out/picture/seeds
  mkdir -p "$out/$name/corpus"
  echo "== $name: $seconds s"
  log=$out/$name/log
  # The first folder takes what is found; the seeds are only read.
  if ! "$out/${name}_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/$name/" "$out/$name/corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz.sh: $name failed; its input is in $out/$name/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::number_of_executed_units' "$log"
done
