#include "cli/svg_output.h"

#include "cli/file_output.h"
#include "cli/sheet_run.h"
#include "platform/svg_printer.h"

namespace quorrin::cli {

ExitStatus WriteSvg(const Options& options) {
  OutputTarget output(options.output_path.value_or("sheet.svg"),
                      OutputTarget::Layout::kFilePerPiece, OutputTarget::Hold::kNone,
                      PageNames(options));
  const BuiltinPictures pictures;
  try {
    SvgPrinter printer(output, RequestedPage(options));
    const ExitStatus status =
        Close(output, RunSheets(options, printer, pictures, [](const auto&, Page) {}));
    if (status == ExitStatus::kDone && printer.pages() > 0) {
      SayWhere(output, printer.pages(), "document");
    }
    return status;
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
}

}  // namespace quorrin::cli
