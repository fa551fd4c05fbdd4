/*
 * Routes the application-level printer calls to the single process-wide QtPrinter, forwarding each
 * call unchanged.
 */
#include "platform/qt/qt_printer.h"
#include "platform/ui/application_printer.h"

namespace quorrin {

Printer& SystemPrinter() { return CurrentPrinter(); }

PrinterChoice CurrentPrinterChoice() { return CurrentPrinter().CurrentChoice(); }

void ChoosePrinter(const PrinterChoice& choice) { CurrentPrinter().Choose(choice); }

}  // namespace quorrin
