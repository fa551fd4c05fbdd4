// The sheet tool's outputs in a build without a backend (aarch64 and wasm,
// say): no page formats beyond the core's (PDF, SVG and display lists), and
// no printer, so asking for one is a usage error.
#include <iostream>

#include "cli/page_output.h"

namespace quorrin::cli {
namespace {

ExitStatus NotInThisBuild(const char* what) {
  std::cerr << "quorrin-sheet: " << what
            << " is not available in this build, which has no printers (try --help)\n";
  return ExitStatus::kUsage;
}

}  // namespace

ExitStatus PrintSheets(const Options&) { return NotInThisBuild("--printer"); }

ExitStatus ListPrinters() { return NotInThisBuild("--list-printers"); }

std::span<const OutputFormat> BackendFormats() { return {}; }

std::shared_ptr<void> StartPrintSupport() { return nullptr; }

}  // namespace quorrin::cli
