#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/qt/print_service.h"
#include "platform/qt/qt_printer.h"
#include "platform/ui/printer_setup_dialog.h"

namespace quorrin {
namespace {

// A setup dialog, not a print dialog: its accept button says OK, and the
// part with copies, page ranges and duplex stays folded away.
void RestrictToPrinterAndPaper(QPrintDialog& dialog) {
  dialog.setWindowTitle(QString::fromUtf8("プリンタの設定"));
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    for (QAbstractButton* button : buttons->buttons()) {
      switch (buttons->buttonRole(button)) {
        case QDialogButtonBox::AcceptRole:
          button->setText(QStringLiteral("OK"));
          break;
        case QDialogButtonBox::ResetRole:  // "Options >>"
          button->hide();
          break;
        default:
          break;
      }
    }
  }
  if (auto* output = dialog.findChild<QWidget*>(QStringLiteral("QPrintSettingsOutput"))) {
    output->hide();
  }
}

}  // namespace

bool TPrinterSetupDialog::RunDialog(PrinterChoice& choice) {
  // QPrinter and QPrintDialog ask the server on this thread with no
  // deadline: a server that takes the connection and never answers would
  // hold the window for good. So the printer is made, and the queues that
  // the dialog lists are asked for, under the lookup deadline first; past
  // it the button fails with "印刷サービスが応答しません: SERVER" and no
  // dialog opens. The dialog then asks again without a deadline, but of a
  // server that has just answered the same questions.
  const auto printer =
      CallPrintService<std::shared_ptr<QPrinter>>(LookupDeadline(), PrintServerName(), [choice] {
        auto made = std::make_shared<QPrinter>(QPrinter::HighResolution);
        ApplyChoice(choice, *made);
        QPrinterInfo::availablePrinters();
        return made;
      });
  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  // The queue, and in its properties the paper and the orientation.
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  RestrictToPrinterAndPaper(dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = ChoiceOf(*printer);
  return true;
}

}  // namespace quorrin
