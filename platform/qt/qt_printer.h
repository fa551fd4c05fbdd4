// The real printer: a CUPS queue reached through Qt's print support.
#ifndef QUORRIN_PLATFORM_QT_QT_PRINTER_H_
#define QUORRIN_PLATFORM_QT_QT_PRINTER_H_

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/deferred_page.h"
#include "platform/printer_choice.h"
#include "platform/qt/graphic_images.h"
#include "platform/system_printer.h"

namespace quorrin {

// Prints on the system's default printer until SelectPrinter() chooses
// another; the default is looked up afresh every time the page size is read
// and every time a job opens. Needs a QGuiApplication.
//
// The page size is the queue's printable area at the resolution Qt gives a
// high-resolution QPrinter (1200 dpi on a CUPS queue, whatever its PPD
// says), read from Qt each time without opening a job.
// Reading it, and opening a job, fail with "デフォルトプリンタが存在しません"
// when there is no default printer (also when there are printers but none is
// the default: Qt would quietly take the first) and with
// "選択したプリンタは有効ではありません" when the chosen queue is gone.
//
// A job is drawn onto a DeferredPage and handed to CUPS, with an empty title
// and its one page, only when it closes; a cancelled job never reaches CUPS.
// Qt's CUPS engine writes the page's PDF, and we submit it (cups_job.h): held
// until sent, released only while the caller still waits, so that a job
// whose deadline passed is cancelled when the server answers again and
// never prints after the user was told it failed.
// Closing throws PrinterError when the queue is gone by then, when Qt cannot
// start the job, and with CUPS's own words when CUPS refuses it (a queue
// that does not accept jobs, a server that went away).
//
// Every call that waits on the print service has a deadline (print_service.h):
// LookupDeadline() for finding the queue, reading the page size and finding
// the default for CurrentChoice(); kHandOverDeadline for handing the page
// over (plus as long as the page took to paint, for Qt's finishing of its
// PDF), during which the abort procedure keeps running. Past it the call
// fails with "印刷サービスが応答しません: QUEUE" (or the server, for the
// default); when it passed while the job was being released, the server may
// still print it, and " (シートは後から印刷されることがあります)" follows.
// With no server at all, looking for the default fails with
// "印刷サービスに接続できません: SERVER: REASON".
class QtPrinter final : public SystemPrinter {
 public:
  QtPrinter();
  ~QtPrinter() override;

  // A choice is a queue with its paper and orientation; SelectPrinter
  // takes a queue with its own default paper, upright.
  void Choose(const PrinterChoice& choice) override;
  void SelectPrinter(const std::string& name) override;
  PrinterChoice CurrentChoice() const override;

 protected:
  int32_t QueryPageWidth() override;
  int32_t QueryPageHeight() override;
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  struct Setup {
    std::optional<QPageSize> paper;  // none: the queue's default
    QPageLayout::Orientation orientation;
  };

  // The printer as set up now; throws when it is not there.
  std::shared_ptr<QPrinter> Current();
  static std::shared_ptr<QPrinter> MakePrinter(const QString& name, const Setup& setup);

  std::optional<QString> chosen_name_;     // none: the system's default
  std::optional<QPageSize> chosen_paper_;  // none: the queue's default
  QPageLayout::Orientation chosen_orientation_ = QPageLayout::Portrait;
  std::shared_ptr<QPrinter> printer_;      // made for chosen_name_ or the default
  std::shared_ptr<QPrinter> job_printer_;  // the open job's
  DeferredPage page_;
  GraphicImages images_;
};

// ListPrintQueues (system_printer.h) answers within LookupDeadline() and
// throws PrinterError as the printer's lookups do, also when there is no
// server at all.

// A setup dialog's printer as a choice, and a choice put into a printer for
// the dialog to start from. Qt's own paper and orientation are all a choice
// carries here; CUPS keeps the rest of a queue's options itself.
PrinterChoice ChoiceOf(const QPrinter& printer);
void ApplyChoice(const PrinterChoice& choice, QPrinter& printer);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_QT_PRINTER_H_
