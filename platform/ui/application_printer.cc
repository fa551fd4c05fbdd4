#include "platform/ui/application_printer.h"

#include "platform/system_printer.h"
#include "platform/ui/application.h"

namespace quorrin {
namespace {

Printer* replacement = nullptr;

}  // namespace

Printer& ApplicationPrinter() {
  Printer& printer = replacement != nullptr ? *replacement : CurrentPrinter();
  // Lets the window answer while a sheet is made: a second click then
  // reaches the printer, which refuses it while this job is open.
  printer.SetAbortProc([] { Application->ProcessMessages(); });
  return printer;
}

void SetApplicationPrinter(Printer* printer) { replacement = printer; }

PrinterChoice CurrentPrinterChoice() { return CurrentPrinter().CurrentChoice(); }

void ChoosePrinter(const PrinterChoice& choice) { CurrentPrinter().Choose(choice); }

}  // namespace quorrin
