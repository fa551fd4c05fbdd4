/*
 * Turns the parsed options into printed sheets. RunSheets prints options.sheets lesson sheets in a
 * row, all drawing their times from one ProblemTimes fed by a seed counter. A class list or a
 * reprint code sends the run to RunClassSet instead, which gives each sheet its own seed and
 * reprint code and prints the whole set in one PrintClassSet call. Both stop at the first
 * exception, report it on standard error and return kSheetFailed.
 */
#include "cli/sheet_run.h"

#include <iostream>

#include "cli/class_options.h"
#include "platform/count.h"
#include "platform/seed_counter.h"
#include "worksheet/class_set.h"
#include "worksheet/reprint_code.h"

namespace quorrin::cli {
namespace {

// With --seed the counter is built from that seed; without it, each seed is read through
// ReadSystemSeedCounter.
SeedCounter MakeSeedCounter(const Options& options) {
  if (!options.seed) return ReadSystemSeedCounter;
  return CountingSeedCounter(*options.seed);
}

}  // namespace

PageArea RequestedArea(const Options& options) {
  PageArea area = PrintableArea(options.paper, options.dpi, options.landscape);
  // Both --page sides are needed; one alone leaves the paper's area as it is.
  if (options.page_width && options.page_height) {
    area.width = *options.page_width;
    area.height = *options.page_height;
  }
  return area;
}

void ReportFailure(const std::exception& failure) {
  std::cerr << "quorrin-sheet: " << failure.what() << '\n';
}

namespace {

// A class set, or one sheet of one again from its code: each sheet from a
// seed of its own, then the keys.
ExitStatus RunClassSet(const Options& options, Printer& printer, const BuiltinPictures& pictures) {
  const WorksheetSettings settings{
      .rows = ReadCount(options.rows_text),
      .cols = ReadCount(options.cols_text),
      .time_mode = [mode = ClassMode(options.mode)] { return mode; },
  };
  std::vector<ClassSheet> sheets;
  try {
    if (options.reprint_code) {
      // A reprint needs options.seed as well as the code, and its one sheet carries no name.
      sheets.push_back({.seed = *options.seed, .reprint_code = *options.reprint_code});
    } else {
      const std::vector<std::string>& names = *options.class_names;
      // One class seed, from --seed or the system, yields the seeds of all sheets, and seeds must
      // hold at least one entry per name.
      const uint32_t class_seed = options.seed ? *options.seed : ReadSystemSeedCounter();
      const std::vector<uint32_t> seeds =
          ClassSeeds(class_seed, static_cast<int32_t>(names.size()), settings, options.lesson);
      for (size_t i = 0; i < names.size(); ++i) {
        // Each sheet's reprint code encodes the options with that sheet's own seed, which is what
        // the single-sheet reprint path above takes back in.
        sheets.push_back({.seed = seeds[i],
                          .name = options.write_names ? names[i] : std::string(),
                          .reprint_code = EncodeReprintCode(RecipeOf(options, seeds[i]))});
      }
    }
    PrintClassSet(printer, settings, pictures.sheet(), options.lesson, sheets);
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
  return ExitStatus::kDone;
}

}  // namespace

ExitStatus RunSheets(const Options& options, Printer& printer, const BuiltinPictures& pictures) {
  if (options.class_names || options.reprint_code) return RunClassSet(options, printer, pictures);
  // One ProblemTimes is shared by every sheet of the run rather than made anew for each sheet.
  ProblemTimes times(MakeSeedCounter(options));
  const WorksheetSettings settings{
      .rows = ReadCount(options.rows_text),
      .cols = ReadCount(options.cols_text),
      .time_mode = [mode = options.mode] { return mode; },
  };
  // Sheets printed before a failure stay printed; the loop only stops the ones after it.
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
