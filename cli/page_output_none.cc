// The sheet tool's page outputs in a build without a backend (aarch64 and
// wasm, say): nothing there draws a page or knows a printer, so the tool
// writes display lists only, and asking for anything else is a usage error,
// as PDF and PNG are on Windows.
#include <iostream>

#include "cli/page_output.h"

namespace quorrin::cli {
namespace {

ExitStatus NotInThisBuild(const char* what) {
  std::cerr << "quorrin-sheet: " << what
            << " is not available in this build, which writes display lists only;"
               " use --format ops (try --help)\n";
  return ExitStatus::kUsage;
}

}  // namespace

ExitStatus WritePdf(const Options&) { return NotInThisBuild("--format pdf"); }

ExitStatus WritePng(const Options&) { return NotInThisBuild("--format png"); }

ExitStatus PrintSheets(const Options&) { return NotInThisBuild("--printer"); }

ExitStatus ListPrinters() { return NotInThisBuild("--list-printers"); }

std::shared_ptr<void> StartPrintSupport() { return nullptr; }

}  // namespace quorrin::cli
