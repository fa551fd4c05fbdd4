// The sheet tool's page outputs on Windows: printers through GDI. PDF and
// PNG come from the Qt backend, which the Windows build does not have.
#include <iostream>

#include "cli/page_output.h"
#include "cli/sheet_run.h"
#include "platform/win32/win32_printer.h"

namespace quorrin::cli {
namespace {

ExitStatus NotOnWindows(const char* what) {
  std::cerr << "quorrin-sheet: " << what
            << " is not available on Windows; use --format ops or --printer (try --help)\n";
  return ExitStatus::kUsage;
}

}  // namespace

ExitStatus WritePdf(const Options&) { return NotOnWindows("--format pdf"); }

ExitStatus WritePng(const Options&) { return NotOnWindows("--format png"); }

ExitStatus PrintSheets(const Options& options) {
  const BuiltinPictures pictures;
  Win32Printer& printer = CurrentPrinter();
  if (!options.printer_name.empty()) printer.SelectPrinter(options.printer_name);
  return RunSheets(options, printer, pictures, [](const auto&, Page) {});
}

ExitStatus ListPrinters() {
  try {
    const std::string default_name = Win32Printer::DefaultPrinterName();
    for (const std::string& name : Win32Printer::Printers()) {
      std::cout << (name == default_name ? "* " : "  ") << name << '\n';
    }
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return ExitStatus::kSheetFailed;
  }
  return ExitStatus::kDone;
}

}  // namespace quorrin::cli
