#include "platform/ui/printer_setup_dialog.h"

#include "platform/ui/application_printer.h"

namespace quorrin {

bool TPrinterSetupDialog::Execute() {
  // Throws, before any dialog opens, when nothing was chosen yet and the
  // system has no default printer.
  PrinterChoice choice = CurrentPrinterChoice();
  if (!RunDialog(choice)) return false;
  ChoosePrinter(choice);
  return true;
}

}  // namespace quorrin
