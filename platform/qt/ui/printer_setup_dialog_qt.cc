#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>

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
  QPrinter printer(QPrinter::HighResolution);
  ApplyChoice(choice, printer);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  // The queue, and in its properties the paper and the orientation.
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  RestrictToPrinterAndPaper(dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = ChoiceOf(printer);
  return true;
}

}  // namespace quorrin
