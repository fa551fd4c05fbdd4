#include "cli/pdf_output.h"

#include "cli/file_output.h"
#include "cli/output_target.h"
#include "cli/sheet_run.h"
#include "platform/pdf_printer.h"

namespace quorrin::cli {

ExitStatus WritePdf(const Options& options) {
  // Held whole: a stream gets the document only once it is complete.
  OutputTarget output(options.output_path.value_or("sheet.pdf"), OutputTarget::Layout::kOneFile,
                      OutputTarget::Hold::kWholePieces);
  const BuiltinPictures pictures;
  try {
    PdfPrinter printer(output, RequestedPage(options));
    ExitStatus status = RunSheets(options, printer, pictures);
    // A document is whole or it is not written: one failed sheet drops it.
    if (status != ExitStatus::kDone) {
      printer.Discard();
      return Close(output, status);
    }
    printer.Finish();
    status = Close(output, status);
    if (status == ExitStatus::kDone && printer.pages() > 0) {
      SayWhere(output, printer.pages(), "page");
    }
    return status;
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
}

}  // namespace quorrin::cli
