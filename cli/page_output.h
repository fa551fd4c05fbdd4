// The sheet tool's page outputs, PDF, PNG and printers, from the build's
// backend: page_output_qt.cc, page_output_win32.cc, page_output_none.cc.
#ifndef QUORRIN_CLI_PAGE_OUTPUT_H_
#define QUORRIN_CLI_PAGE_OUTPUT_H_

#include <memory>

#include "cli/options.h"

namespace quorrin::cli {

// All sheets as the pages of one PDF; sheet.pdf in the current folder
// without -o, said on standard error.
ExitStatus WritePdf(const Options& options);

// One 8-bit grey PNG a sheet: sheet.png, sheet-2.png, ... without -o.
ExitStatus WritePng(const Options& options);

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
