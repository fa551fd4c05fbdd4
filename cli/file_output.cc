/*
 * Holds what the one-file-a-page formats share: the page from the options, a name for each
 * numbered piece that the output target asks for as pieces are committed, and closing the output
 * so that a failure there fails the run.
 */
#include "cli/file_output.h"

#include <iostream>
#include <string>

#include "cli/sheet_run.h"

namespace quorrin::cli {

FilePage RequestedPage(const Options& options) {
  FilePage page = PaperPage(options.paper, options.dpi, options.landscape);
  // Only both sizes together replace the paper's page, and the area becomes the whole paper, so no
  // margin is added around it.
  if (options.page_width && options.page_height) {
    page.printable = {*options.page_width, *options.page_height, 0, 0};
    page.paper = page.printable;
  }
  return page;
}

PieceNames PageNames(const Options& options) {
  if (!options.lesson.answers) return NumberedPagePath;
  if (options.class_names) {
    // A class set's keys follow all its sheets: sheet-2-answers.png is
    // still sheet-2.png's key.
    const int children = static_cast<int>(options.class_names->size());
    return [children](const std::string& path, int piece) {
      // With 3 children, pieces 1 to 3 are the sheets, and piece 5 is NumberedPagePath(path, 2)
      // with -answers: the second child's key.
      if (piece <= children) return NumberedPagePath(path, piece);
      return AnswerKeyPath(NumberedPagePath(path, piece - children));
    };
  }
  return [](const std::string& path, int piece) {
    // Pieces alternate: piece 3 gives (3+1)/2 = 2 and is odd, so sheet-2.png; piece 4 also gives 2
    // and is even, so sheet-2-answers.png.
    const std::string sheet = NumberedPagePath(path, (piece + 1) / 2);
    return piece % 2 == 0 ? AnswerKeyPath(sheet) : sheet;
  };
}

ExitStatus Close(OutputTarget& output, ExitStatus status) {
  try {
    output.Close();
  } catch (const std::exception& failure) {
    // A status that is already a failure is returned unchanged.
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
