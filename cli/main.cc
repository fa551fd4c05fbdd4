// quorrin-sheet: draws practice sheets without the window, through the same
// worksheet command that the window's "作成" runs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/sheet_pictures.h"
#include "platform/display_list.h"
#include "platform/picture_loader.h"
#include "platform/recording_printer.h"
#include "platform/seed_counter.h"
#include "worksheet/count.h"
#include "worksheet/worksheet_command.h"

namespace quorrin::cli {
namespace {

SeedCounter MakeSeedCounter(const Options& options) {
  if (!options.seed) return ReadSystemSeedCounter;
  return [next = *options.seed]() mutable { return next++; };  // unsigned: wraps
}

void AppendTimes(const std::vector<ProblemTime>& times, std::string& out) {
  for (size_t i = 0; i < times.size(); ++i) {
    out += "time " + std::to_string(i + 1) + ' ' + std::to_string(times[i].hour) + ' ' +
           std::to_string(times[i].minute) + '\n';
  }
}

// Each sheet is written whole once it has succeeded, so a failing sheet
// leaves the ones before it intact and adds nothing of its own.
ExitStatus WriteOps(const Options& options, std::ostream& out) {
  const BuiltinPictures pictures;
  const PageArea area = PrintableArea(options.paper, options.dpi, options.landscape);
  RecordingPrinter printer(options.page_width.value_or(area.width),
                           options.page_height.value_or(area.height));
  ProblemTimes times(MakeSeedCounter(options));
  const WorksheetSettings settings{
      .rows = ReadCount(options.rows_text),
      .cols = ReadCount(options.cols_text),
      .time_mode = [mode = options.mode] { return mode; },
  };
  for (int32_t sheet = 0; sheet < options.sheets; ++sheet) {
    std::vector<ProblemTime> shown;
    try {
      shown = PrintWorksheet(printer, settings, pictures.sheet(), times);
    } catch (const std::exception& failure) {
      printer.Take();
      std::cerr << "quorrin-sheet: " << failure.what() << '\n';
      return ExitStatus::kSheetFailed;
    }
    std::string text = FormatDisplayList(printer.Take(), pictures.namer());
    AppendTimes(shown, text);
    out << text << std::flush;
  }
  return ExitStatus::kDone;
}

ExitStatus Run(const std::vector<std::string>& args) {
  Options options;
  try {
    options = ParseOptions(args);
  } catch (const UsageError& error) {
    std::cerr << "quorrin-sheet: " << error.what() << " (try --help)\n";
    return ExitStatus::kUsage;
  }
  if (options.help) {
    std::cout << HelpText();
    return ExitStatus::kDone;
  }
  if (options.format != OutputFormat::kOps || options.to_printer || options.list_printers) {
    std::cerr << "quorrin-sheet: only --format ops is available in this build\n";
    return ExitStatus::kSheetFailed;
  }
  if (!options.output_path) return WriteOps(options, std::cout);
  std::ofstream file(*options.output_path, std::ios::binary | std::ios::trunc);
  if (!file) {
    std::cerr << "quorrin-sheet: cannot write " << *options.output_path << '\n';
    return ExitStatus::kSheetFailed;
  }
  return WriteOps(options, file);
}

}  // namespace
}  // namespace quorrin::cli

int main(int argc, char** argv) {
  quorrin::RegisterJpegKind(quorrin::ProgramPictureLoader());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return static_cast<int>(quorrin::cli::Run(args));
}
