#include "platform/qt/qt_printer.h"

#include <cups/cups.h>

#include <QPainter>
#include <QPrinterInfo>
#include <QRect>
#include <optional>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/qt/qt_surface.h"

namespace quorrin {
namespace {

QRect PaintRect(const QPrinter& printer) {
  return printer.pageLayout().paintRectPixels(printer.resolution());
}

// Qt hands the page to CUPS inside QPainter::end() and drops CUPS's answer,
// but libcups keeps the status of its last request for the calling thread.
// Must run on the thread that ended the painter, before any other CUPS call.
void ThrowIfCupsRefused() {
  const ipp_status_t status = cupsLastError();
  if (status <= IPP_STATUS_OK_CONFLICTING) return;
  const char* text = cupsLastErrorString();
  throw PrinterError(text != nullptr && *text != '\0' ? text : ippErrorString(status));
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

void QtPrinter::SelectPrinter(const QPrinter& chosen) {
  chosen_name_ = chosen.printerName();
  chosen_paper_ = chosen.pageLayout().pageSize();
  chosen_orientation_ = chosen.pageLayout().orientation();
  printer_.reset();
}

void QtPrinter::SelectPrinter(const std::string& name) {
  chosen_name_ = QString::fromStdString(name);
  chosen_paper_.reset();
  chosen_orientation_ = QPageLayout::Portrait;
  printer_.reset();
}

namespace {

// The queue's own default resolution, as the print service reports it. Qt
// gives every high-resolution printer 1200 dpi whatever the queue says, and
// since pen widths are device pixels that would print every line at half
// its width on a 600 dpi printer.
std::optional<int> QueueResolution(const QString& name) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
  if (dest == nullptr) return std::nullopt;
  std::optional<int> dpi;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    if (ipp_attribute_t* resolution =
            cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
      int y = 0;
      ipp_res_t units = IPP_RES_PER_INCH;
      const int x = ippGetResolution(resolution, 0, &y, &units);
      if (x > 0 && units == IPP_RES_PER_INCH) dpi = x;
      if (x > 0 && units == IPP_RES_PER_CM) dpi = (x * 254 + 50) / 100;
    }
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  return dpi;
}

}  // namespace

std::shared_ptr<QPrinter> QtPrinter::MakePrinter(const QString& name) const {
  // Made on the queue itself rather than moved there with setPrinterName(),
  // which would keep the previous queue's margins where they are larger.
  auto printer =
      std::make_shared<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
  if (const std::optional<int> dpi = QueueResolution(name)) printer->setResolution(*dpi);
  if (chosen_paper_) printer->setPageSize(*chosen_paper_);
  printer->setPageOrientation(chosen_orientation_);
  printer->setDocName(QString());
  return printer;
}

std::shared_ptr<QPrinter> QtPrinter::Current() {
  QString name;
  if (chosen_name_) {
    name = *chosen_name_;
    if (QPrinterInfo::printerInfo(name).isNull()) throw PrinterError(messages::kPrinterNotValid);
  } else {
    const QPrinterInfo system_default = QPrinterInfo::defaultPrinter();
    if (system_default.isNull()) throw PrinterError(messages::kNoDefaultPrinter);
    name = system_default.printerName();
  }
  if (!printer_ || printer_->printerName() != name) printer_ = MakePrinter(name);
  return printer_;
}

int32_t QtPrinter::QueryPageWidth() { return PaintRect(*Current()).width(); }

int32_t QtPrinter::QueryPageHeight() { return PaintRect(*Current()).height(); }

Surface& QtPrinter::OpenJob() {
  job_printer_ = Current();
  page_.Clear();
  return page_;
}

void QtPrinter::CloseJob() {
  // Taken first, so that the next job starts afresh whatever happens here.
  const DeferredPage page = std::exchange(page_, {});
  const std::shared_ptr<QPrinter> printer = std::move(job_printer_);
  // The queue may have gone while the sheet was drawn, and Qt would not say.
  if (QPrinterInfo::printerInfo(printer->printerName()).isNull()) {
    throw PrinterError(messages::kPrinterNotValid);
  }
  QPainter painter;
  if (!painter.begin(printer.get())) throw PrinterError(messages::kPrinterNotValid);
  {
    QtSurface surface(painter, PaintRect(*printer).size(), images_);
    page.ReplayOnto(surface);
  }
  RunAbortProc();
  painter.end();
  ThrowIfCupsRefused();
}

void QtPrinter::CancelJob() noexcept {
  page_.Clear();
  job_printer_.reset();
}

QtPrinter& CurrentPrinter() {
  // Never destroyed: it lives as long as the program, and destroying a
  // QPrinter after the application object has gone is not safe.
  static QtPrinter* const printer = new QtPrinter();
  return *printer;
}

}  // namespace quorrin
