/*
 * Forwards the program's printer calls to the current printer: getting it, reading its chosen
 * setup, and choosing one.
 */
#include "platform/ui/application_printer.h"
#include "platform/win32/win32_printer.h"

namespace quorrin {

Printer& SystemPrinter() { return CurrentPrinter(); }

PrinterChoice CurrentPrinterChoice() { return CurrentPrinter().CurrentChoice(); }

void ChoosePrinter(const PrinterChoice& choice) { CurrentPrinter().Choose(choice); }

}  // namespace quorrin
