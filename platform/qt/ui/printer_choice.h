// The printer the setup dialog last chose, and handing a choice to the
// program's printer.
#ifndef QUORRIN_PLATFORM_QT_UI_PRINTER_CHOICE_H_
#define QUORRIN_PLATFORM_QT_UI_PRINTER_CHOICE_H_

#include <QPrinter>

namespace quorrin {

// Whether the user has chosen a printer in this run.
bool PrinterChosen();

// Sets `printer` up as the program prints now: the chosen queue with its
// paper and orientation, or else the system's default queue.
void DescribeCurrentPrinter(QPrinter& printer);

// Makes the dialog's choice the printer of the next sheets.
void ChoosePrinter(const QPrinter& printer);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_PRINTER_CHOICE_H_
