#!/usr/bin/env bash
# Fuzzes the BMP and JPEG readers with libFuzzer for a bounded time
# (default 60 s; pass another number of seconds). Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

out=build/fuzz
mkdir -p "$out/corpus"
cp assets/*.bmp assets/name.jpg "$out/corpus/"
clang++ -std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined \
  tests/fuzz/picture_fuzzer.cc platform/bitmap_graphic.cc platform/jpeg_graphic.cc \
  platform/errors.cc -ljpeg -o "$out/picture_fuzzer"
"$out/picture_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  "$out/corpus"
