// The printer that the window's commands print on.
#ifndef QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_
#define QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_

#include "platform/printer.h"
#include "platform/printer_choice.h"

namespace quorrin {

// The program's current printer, made on first use. Its abort procedure
// lets waiting events in while a job is open, so the window keeps
// answering during a long sheet (and a second click is refused by the
// printer while the first job is open).
Printer& ApplicationPrinter();

// Makes ApplicationPrinter give `printer` instead, until called with null.
// For tests, which print on a recording printer.
void SetApplicationPrinter(Printer* printer);

// What the system printer (system_printer.h) prints on now: the last
// choice, or else the system's default printer with its own settings.
// Throws PrinterError "デフォルトプリンタが存在しません" when nothing was
// chosen and the system has no default printer.
PrinterChoice CurrentPrinterChoice();

// Makes `choice` what the system printer prints the next sheets on. A job
// that is open keeps the printer it opened on.
void ChoosePrinter(const PrinterChoice& choice);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_APPLICATION_PRINTER_H_
