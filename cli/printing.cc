// The sheet tool on the system's printers, for every backend that has a
// print service (system_printer.h).
#include <iostream>
#include <string>

#include "cli/page_output.h"
#include "cli/sheet_run.h"
#include "platform/system_printer.h"

namespace quorrin::cli {

ExitStatus PrintSheets(const Options& options) {
  const auto support = StartPrintSupport();
  const BuiltinPictures pictures;
  SystemPrinter& printer = CurrentPrinter();
  if (!options.printer_name.empty()) printer.SelectPrinter(options.printer_name);
  return RunSheets(options, printer, pictures);
}

ExitStatus ListPrinters() {
  const auto support = StartPrintSupport();
  try {
    const PrintQueues queues = ListPrintQueues();
    for (const std::string& name : queues.names) {
      std::cout << (name == queues.default_name ? "* " : "  ") << name << '\n';
    }
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
  return ExitStatus::kDone;
}

}  // namespace quorrin::cli
