// What the sheet tool's page formats share: the page the options ask for,
// the names of a file a page, and closing the output with a word on where
// it went.
#ifndef QUORRIN_CLI_FILE_OUTPUT_H_
#define QUORRIN_CLI_FILE_OUTPUT_H_

#include <exception>

#include "cli/options.h"
#include "cli/output_target.h"
#include "cli/sheet_pictures.h"
#include "cli/sheet_run.h"
#include "platform/paper.h"

namespace quorrin::cli {

// The paper's page at the resolution, or the printable area given outright
// with --page, which is then the whole page: no margins.
FilePage RequestedPage(const Options& options);

// With keys the pages go sheet, key, sheet, key: sheet.png,
// sheet-answers.png, sheet-2.png, sheet-2-answers.png, ...
// A class set's are named the same, the sheets coming first.
PieceNames PageNames(const Options& options);

// Closes `output` after the sheets; a failure there fails the run too.
ExitStatus Close(OutputTarget& output, ExitStatus status);

// "quorrin-sheet: wrote 2 pictures to sheet.png" on standard error.
void SayWhere(const OutputTarget& output, int pages, const char* what);

// The sheets as one file a page, as PNG and SVG write them: `default_path`
// without -o, and `what` the word for a page in the closing line.
// PagePrinter(OutputSink&, const FilePage&) counts its pages().
template <typename PagePrinter>
ExitStatus WritePageFiles(const Options& options, const char* default_path, const char* what) {
  OutputTarget output(options.output_path.value_or(default_path),
                      OutputTarget::Layout::kFilePerPiece, OutputTarget::Hold::kNone,
                      PageNames(options));
  const BuiltinPictures pictures;
  try {
    PagePrinter printer(output, RequestedPage(options));
    const ExitStatus status = Close(output, RunSheets(options, printer, pictures));
    if (status == ExitStatus::kDone && printer.pages() > 0) SayWhere(output, printer.pages(), what);
    return status;
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
}

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_FILE_OUTPUT_H_
