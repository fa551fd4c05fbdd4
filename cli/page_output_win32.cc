// The sheet tool's page outputs on Windows. PDF and PNG come from the Qt
// backend, which the Windows build does not have; printing comes with the
// GDI backend.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "cli/page_output.h"

namespace quorrin::cli {
namespace {

// The display list must be the same bytes as on Linux; standard output in
// text mode would turn every line end into CR LF. Set before main runs, so
// nothing is ever written in text mode.
[[maybe_unused]] const bool kBinaryStandardOutput = [] {
  std::fflush(stdout);
  return _setmode(_fileno(stdout), _O_BINARY) != -1;
}();

ExitStatus NotOnWindows(const char* what) {
  std::cerr << "quorrin-sheet: " << what
            << " is not available on Windows; use --format ops (try --help)\n";
  return ExitStatus::kUsage;
}

}  // namespace

ExitStatus WritePdf(const Options&) { return NotOnWindows("--format pdf"); }

ExitStatus WritePng(const Options&) { return NotOnWindows("--format png"); }

ExitStatus PrintSheets(const Options&) { return NotOnWindows("--printer"); }

ExitStatus ListPrinters() { return NotOnWindows("--list-printers"); }

}  // namespace quorrin::cli
