#include "cli/sheet_run.h"

#include <iostream>

#include "platform/count.h"
#include "platform/seed_counter.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/worksheet_command.h"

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

ExitStatus RunSheets(const Options& options, Printer& printer, const BuiltinPictures& pictures,
                     const SheetDone& done) {
  ProblemTimes times(MakeSeedCounter(options));
  const WorksheetSettings settings{
      .rows = ReadCount(options.rows_text),
      .cols = ReadCount(options.cols_text),
      .time_mode = [mode = options.mode] { return mode; },
  };
  for (int32_t sheet = 0; sheet < options.sheets; ++sheet) {
    try {
      const std::vector<ProblemTime> shown =
          options.draw_hands ? PrintDrawHandsSheet(printer, settings, pictures.sheet(), times,
                                                   options.answer_style)
                             : PrintWorksheet(printer, settings, pictures.sheet(), times);
      done(shown, Page::kSheet);
      if (!options.answers) continue;
      PrintAnswerKey(printer, settings, pictures.sheet(), shown, options.answer_style);
      done(shown, Page::kAnswerKey);
    } catch (const std::exception& failure) {
      ReportFailure(failure);
      return ExitStatus::kSheetFailed;
    }
  }
  return ExitStatus::kDone;
}

}  // namespace quorrin::cli
