// The sheet tool's page outputs on Windows, which prints through GDI
// (printing.cc). PDF and PNG come from the Qt backend, which the Windows
// build does not have.
#include <iostream>

#include "cli/page_output.h"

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

// GDI needs nothing started.
std::shared_ptr<void> StartPrintSupport() { return nullptr; }

}  // namespace quorrin::cli
