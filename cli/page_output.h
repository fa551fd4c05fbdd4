// The sheet tool's outputs that come from the build's backend:
// page_output_qt.cc, page_output_win32.cc, page_output_none.cc, and
// page_output_helper.cc, which hands Qt's to the program that has them.
#ifndef QUORRIN_CLI_PAGE_OUTPUT_H_
#define QUORRIN_CLI_PAGE_OUTPUT_H_

#include <memory>
#include <span>

#include "cli/options.h"
#include "cli/output_formats.h"

namespace quorrin::cli {

// The formats the backend adds to the core's (output_formats.h): PNG with
// Qt, none elsewhere.
std::span<const OutputFormat> BackendFormats();

// One job of one page a sheet, on the default printer or the named one.
ExitStatus PrintSheets(const Options& options);

// The print service's queues, one a line, the default marked with "*".
ExitStatus ListPrinters();

// What the backend must have started before it can print, kept for as long
// as the result lives: Qt's application object, or nothing (printing.cc
// runs on it).
std::shared_ptr<void> StartPrintSupport();

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_PAGE_OUTPUT_H_
