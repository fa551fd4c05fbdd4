#include "cli/sheet_run.h"

#include <iostream>

#include "platform/count.h"
#include "platform/seed_counter.h"

namespace quorrin::cli {
namespace {

SeedCounter MakeSeedCounter(const Options& options) {
  if (!options.seed) return ReadSystemSeedCounter;
  return [next = *options.seed]() mutable { return next++; };  // unsigned: wraps
}

}  // namespace

PageArea RequestedArea(const Options& options) {
  PageArea area = PrintableArea(options.paper, options.dpi, options.landscape);
  if (options.page_width && options.page_height) {
    area.width = *options.page_width;
    area.height = *options.page_height;
  }
  return area;
}

void ReportFailure(const std::exception& failure) {
  std::cerr << "quorrin-sheet: " << failure.what() << '\n';
}

ExitStatus RunSheets(const Options& options, Printer& printer, const BuiltinPictures& pictures) {
  ProblemTimes times(MakeSeedCounter(options));
  const WorksheetSettings settings{
      .rows = ReadCount(options.rows_text),
      .cols = ReadCount(options.cols_text),
      .time_mode = [mode = options.mode] { return mode; },
  };
  for (int32_t sheet = 0; sheet < options.sheets; ++sheet) {
    try {
      PrintLesson(printer, settings, pictures.sheet(), times, options.lesson);
    } catch (const std::exception& failure) {
      ReportFailure(failure);
      return ExitStatus::kSheetFailed;
    }
  }
  return ExitStatus::kDone;
}

}  // namespace quorrin::cli
