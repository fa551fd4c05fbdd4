// The printers of the system's print service, as every backend with one
// offers them: the program-wide printer, the choice that the printer setup
// dialog makes on it, and the list of queues.
#ifndef QUORRIN_PLATFORM_SYSTEM_PRINTER_H_
#define QUORRIN_PLATFORM_SYSTEM_PRINTER_H_

#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/printer_choice.h"

namespace quorrin {

// Prints on the system's default printer until Choose() or SelectPrinter()
// picks another. Failures are PrinterError with the backend's messages
// (qt_printer.h, win32_printer.h).
class SystemPrinter : public Printer {
 public:
  // What the printer setup dialog chose: its printer, paper and
  // orientation. An open job keeps the printer it opened on.
  virtual void Choose(const PrinterChoice& choice) = 0;
  // A printer by name, with its own defaults. A name that is no printer is
  // kept and fails when the page size is read.
  virtual void SelectPrinter(const std::string& name) = 0;
  // The choice made, or else the default printer with its own settings,
  // for the setup dialog to start from. Throws
  // "デフォルトプリンタが存在しません" when nothing was chosen and there is
  // no default printer.
  virtual PrinterChoice CurrentChoice() const = 0;
};

struct PrintQueues {
  std::vector<std::string> names;
  std::string default_name;  // empty when there is no default
};

// Defined by the backend that has a print service.

// The program-wide printer, made on first use and kept until the program
// ends (with its canvas, pen and brush).
SystemPrinter& CurrentPrinter();

// The print service's printers. Throws PrinterError when the service
// cannot say.
PrintQueues ListPrintQueues();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SYSTEM_PRINTER_H_
