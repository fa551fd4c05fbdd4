#include "cli/file_output.h"

#include <iostream>
#include <string>

#include "cli/sheet_run.h"

namespace quorrin::cli {

FilePage RequestedPage(const Options& options) {
  FilePage page = PaperPage(options.paper, options.dpi, options.landscape);
  if (options.page_width && options.page_height) {
    page.printable = {*options.page_width, *options.page_height, 0, 0};
    page.paper = page.printable;
  }
  return page;
}

PieceNames PageNames(const Options& options) {
  if (!options.lesson.answers) return NumberedPagePath;
  return [](const std::string& path, int piece) {
    const std::string sheet = NumberedPagePath(path, (piece + 1) / 2);
    return piece % 2 == 0 ? AnswerKeyPath(sheet) : sheet;
  };
}

ExitStatus Close(OutputTarget& output, ExitStatus status) {
  try {
    output.Close();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
  return status;
}

void SayWhere(const OutputTarget& output, int pages, const char* what) {
  std::cerr << "quorrin-sheet: wrote " << pages << ' ' << what << (pages == 1 ? "" : "s") << " to "
            << output.FirstName() << '\n';
}

}  // namespace quorrin::cli
