// Runs the sheets that the command line asks for on a printer, as that many
// clicks on "作成" in one run of the program would.
#ifndef QUORRIN_CLI_SHEET_RUN_H_
#define QUORRIN_CLI_SHEET_RUN_H_

#include "cli/options.h"
#include "cli/sheet_pictures.h"
#include "platform/paper.h"
#include "platform/printer.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/problem_time.h"

namespace quorrin::cli {

// Prints the options' lesson once a sheet (PrintLesson), so the printer
// hears of each page's times through its PagePrinted. Stops at the first
// page that fails, with its message on standard error. A sheet is the
// window's sheet, or with --draw-hands one without hands; its key, with
// --answers, is a job of its own right after it.
ExitStatus RunSheets(const Options& options, Printer& printer, const BuiltinPictures& pictures);

// The printable area the options ask for: --page, or the paper's.
PageArea RequestedArea(const Options& options);

void ReportFailure(const std::exception& failure);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_SHEET_RUN_H_
