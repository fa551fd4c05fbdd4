#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QString>
#include <optional>

#include "platform/qt/ui/printer_choice.h"
#include "platform/ui/application.h"
#include "platform/ui/application_printer.h"

#if QUORRIN_HAVE_QT_PRINTER
#include "platform/qt/qt_printer.h"
#else
#include "platform/errors.h"
#include "platform/messages.h"
#endif

namespace quorrin {
namespace {

Printer* replacement = nullptr;

struct Choice {
  QString name;
  QPageSize paper;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

std::optional<Choice>& LastChoice() {
  static auto* choice = new std::optional<Choice>();
  return *choice;
}

#if !QUORRIN_HAVE_QT_PRINTER
// Stands in while the build has no Qt printer: every sheet is refused as on
// a machine without printers.
class NoPrinter final : public Printer {
 protected:
  int32_t QueryPageWidth() override { throw PrinterError(messages::kNoDefaultPrinter); }
  int32_t QueryPageHeight() override { throw PrinterError(messages::kNoDefaultPrinter); }
  Surface& OpenJob() override { throw PrinterError(messages::kNoDefaultPrinter); }
  void CloseJob() override {}
  void CancelJob() noexcept override {}
};
#endif

Printer& ProgramPrinter() {
#if QUORRIN_HAVE_QT_PRINTER
  return CurrentPrinter();
#else
  static auto* printer = new NoPrinter();
  return *printer;
#endif
}

}  // namespace

Printer& ApplicationPrinter() {
  Printer& printer = replacement != nullptr ? *replacement : ProgramPrinter();
  // Lets the window answer while a sheet is made: a second click then
  // reaches the printer, which refuses it while this job is open.
  printer.SetAbortProc([] { Application->ProcessMessages(); });
  return printer;
}

void SetApplicationPrinter(Printer* printer) { replacement = printer; }

bool PrinterChosen() { return LastChoice().has_value(); }

void DescribeCurrentPrinter(QPrinter& printer) {
  const std::optional<Choice>& choice = LastChoice();
  if (!choice) {
    const QPrinterInfo system_default = QPrinterInfo::defaultPrinter();
    if (!system_default.isNull()) printer.setPrinterName(system_default.printerName());
    return;
  }
  printer.setPrinterName(choice->name);
  printer.setPageSize(choice->paper);
  printer.setPageOrientation(choice->orientation);
}

void ChoosePrinter(const QPrinter& printer) {
  LastChoice() = Choice{.name = printer.printerName(),
                        .paper = printer.pageLayout().pageSize(),
                        .orientation = printer.pageLayout().orientation()};
#if QUORRIN_HAVE_QT_PRINTER
  // A printer put in for a test keeps printing; the program's own printer
  // still takes the choice for when it is back.
  CurrentPrinter().SelectPrinter(printer);
#endif
}

}  // namespace quorrin
