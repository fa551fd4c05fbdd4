// The printer that the window's commands print on.
#ifndef QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_
#define QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_

#include "platform/printer.h"

namespace quorrin {

// The program's current printer, made on first use. Its abort procedure
// lets waiting events in while a job is open, so the window keeps
// answering during a long sheet (and a second click is refused by the
// printer while the first job is open).
Printer& ApplicationPrinter();

// Makes ApplicationPrinter give `printer` instead, until called with null.
// For tests, which print on a recording printer.
void SetApplicationPrinter(Printer* printer);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_
