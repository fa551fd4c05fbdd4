#!/usr/bin/env bash
# Fuzzes with libFuzzer what users and files hand the program: the picture
# readers (BMP, JPEG), the count reader with the spin edit's step, the sheet
# tool's options and the display-list reader. Each runs for a bounded time,
# default 60 s; pass another number of seconds. Each starts from its seeds
# in tests/fuzz/corpus/NAME (the picture readers from the artwork) and keeps
# what it finds in build/fuzz/NAME/corpus. A failing input is left as
# build/fuzz/NAME/crash-*: add it to the seeds so that it stays found.
#
# The fuzzers are built by CMake (the fuzz preset, QUORRIN_FUZZ: clang,
# -fsanitize=fuzzer,address,undefined) and link the project's libraries;
# every tests/fuzz/NAME_fuzzer.cc is run. QUORRIN_JOBS sets the parallel
# build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${QUORRIN_JOBS:-$(nproc)}

out=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

mkdir -p "$out/picture/seeds"
cp assets/*.bmp assets/name.jpg "$out/picture/seeds/"

for source in tests/fuzz/*_fuzzer.cc; do
  name=$(basename "$source" _fuzzer.cc)
  fuzzer=$out/tests/fuzz/${name}_fuzzer
  seeds=tests/fuzz/corpus/$name
  [ "$name" = picture ] && seeds=$out/picture/seeds
  [ -d "$seeds" ] || { echo "fuzz.sh: $name has no seeds in $seeds" >&2; exit 1; }
  mkdir -p "$out/$name/corpus"
  echo "== $name: $seconds s"
  log=$out/$name/log
  # The first folder takes what is found; the seeds are only read.
  if ! "$fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/$name/" "$out/$name/corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz.sh: $name failed; its input is in $out/$name/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::number_of_executed_units' "$log"
done
