// How long the worksheet command takes to compute and draw one sheet, with
// the recording printer standing in for a real page.
#include <benchmark/benchmark.h>

#include "cli/sheet_pictures.h"
#include "platform/recording_printer.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

void BM_DefaultSheetIntoRecorder(benchmark::State& state) {
  const cli::BuiltinPictures pictures;
  RecordingPrinter printer(4760, 6814);
  ProblemTimes times([next = 1u]() mutable { return next++; });
  const WorksheetSettings settings{4, 3, [] { return 5; }};
  for (auto _ : state) {
    benchmark::DoNotOptimize(PrintWorksheet(printer, settings, pictures.sheet(), times));
    benchmark::DoNotOptimize(printer.Take());
  }
}
BENCHMARK(BM_DefaultSheetIntoRecorder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorrin
