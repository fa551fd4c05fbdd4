#include "platform/qt/qt_printer.h"

#include <cups/cups.h>

#include <QPainter>
#include <QPrinterInfo>
#include <QRect>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/qt/cups_job.h"
#include "platform/qt/print_service.h"
#include "platform/qt/qt_surface.h"

namespace quorrin {
namespace {

QRect PaintRect(const QPrinter& printer) {
  return printer.pageLayout().paintRectPixels(printer.resolution());
}

// What Qt's CUPS engine would send with the page: the paper by its key, the
// sides and the orientation. Printers made here carry no other CUPS options.
CupsJob::Options JobOptions(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const bool landscape = layout.orientation() == QPageLayout::Landscape;
  CupsJob::Options options{{"media", layout.pageSize().key().toStdString()}};
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (landscape) options.emplace_back("landscape", "");
  return options;
}

// The queue as CUPS names it: an instance ("queue/instance") is only ours.
std::string CupsQueueName(const QString& name) { return name.section(u'/', 0, 0).toStdString(); }

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

namespace {

bool HasPaper(const PrinterChoice& choice) {
  return choice.paper_width_pt > 0 && choice.paper_height_pt > 0;
}

QPageSize PaperOf(const PrinterChoice& choice) {
  // Matched to Qt's own sizes, so that A4 stays A4 and not a custom size.
  return QPageSize(QSize(choice.paper_width_pt, choice.paper_height_pt),
                   QString::fromStdString(choice.paper_name), QPageSize::FuzzyMatch);
}

QPageLayout::Orientation OrientationOf(const PrinterChoice& choice) {
  return choice.orientation == PageOrientation::kLandscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait;
}

}  // namespace

PrinterChoice ChoiceOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QSize points = layout.pageSize().sizePoints();
  return {.device = printer.printerName().toStdString(),
          .paper_name = layout.pageSize().name().toStdString(),
          .paper_width_pt = points.width(),
          .paper_height_pt = points.height(),
          .orientation = layout.orientation() == QPageLayout::Landscape
                             ? PageOrientation::kLandscape
                             : PageOrientation::kPortrait};
}

void ApplyChoice(const PrinterChoice& choice, QPrinter& printer) {
  printer.setPrinterName(QString::fromStdString(choice.device));
  if (HasPaper(choice)) printer.setPageSize(PaperOf(choice));
  printer.setPageOrientation(OrientationOf(choice));
}

void QtPrinter::Choose(const PrinterChoice& choice) {
  chosen_name_ = QString::fromStdString(choice.device);
  chosen_paper_.reset();
  if (HasPaper(choice)) chosen_paper_ = PaperOf(choice);
  chosen_orientation_ = OrientationOf(choice);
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

std::shared_ptr<QPrinter> QtPrinter::MakePrinter(const QString& name, const Setup& setup) {
  // Made on the queue itself rather than moved there with setPrinterName(),
  // which would keep the previous queue's margins where they are larger.
  auto printer =
      std::make_shared<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
  if (const std::optional<int> dpi = QueueResolution(name)) printer->setResolution(*dpi);
  if (setup.paper) printer->setPageSize(*setup.paper);
  printer->setPageOrientation(setup.orientation);
  printer->setDocName(QString());
  return printer;
}

namespace {

// The queue a job goes to: the chosen one, or the system's default.
QString ResolveQueue(const std::optional<QString>& chosen) {
  if (chosen) {
    if (QPrinterInfo::printerInfo(*chosen).isNull()) throw PrinterError(messages::kPrinterNotValid);
    return *chosen;
  }
  const QPrinterInfo system_default = QPrinterInfo::defaultPrinter();
  if (system_default.isNull()) {
    // Qt finds no default also when there is no server at all, and that
    // deserves its own cause.
    ThrowIfNoPrintServer();
    throw PrinterError(messages::kNoDefaultPrinter);
  }
  return system_default.printerName();
}

std::string Describe(const std::optional<QString>& queue) {
  return queue ? queue->toStdString() : PrintServerName();
}

}  // namespace

PrinterChoice QtPrinter::CurrentChoice() const {
  if (!chosen_name_) {
    // Qt asks the server for the default on the calling thread, without a
    // deadline.
    const std::string name = CallPrintService<std::string>(LookupDeadline(), PrintServerName(), [] {
      return QPrinterInfo::defaultPrinter().printerName().toStdString();
    });
    if (name.empty()) throw PrinterError(messages::kNoDefaultPrinter);
    return {.device = name};
  }
  PrinterChoice choice{.device = chosen_name_->toStdString()};
  if (chosen_paper_) {
    const QSize points = chosen_paper_->sizePoints();
    choice.paper_name = chosen_paper_->name().toStdString();
    choice.paper_width_pt = points.width();
    choice.paper_height_pt = points.height();
  }
  if (chosen_orientation_ == QPageLayout::Landscape) {
    choice.orientation = PageOrientation::kLandscape;
  }
  return choice;
}

std::shared_ptr<QPrinter> QtPrinter::Current() {
  // While a job is handed over, a nested click reads the page size from
  // the printer as it stands and goes on to be refused, instead of waiting
  // on the service behind the job.
  if (Printing() && printer_) return printer_;
  const Setup setup{chosen_paper_, chosen_orientation_};
  printer_ = CallPrintService<std::shared_ptr<QPrinter>>(
      LookupDeadline(), Describe(chosen_name_), [chosen = chosen_name_, cached = printer_, setup] {
        const QString name = ResolveQueue(chosen);
        if (cached && cached->printerName() == name) return cached;
        return MakePrinter(name, setup);
      });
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
  const QString name = printer->printerName();
  const auto let_events_in = [this] { RunAbortProc(); };
  // The queue may have gone while the sheet was drawn, and Qt would not say.
  const bool gone = CallPrintService<bool>(
      LookupDeadline(), name.toStdString(),
      [name] { return QPrinterInfo::printerInfo(name).isNull(); }, let_events_in);
  if (gone) throw PrinterError(messages::kPrinterNotValid);
  // Qt's engine writes the page into the job's file instead of handing it
  // to CUPS itself, so that the job is ours to release or cancel. Every job
  // names its own file before it begins.
  auto job = std::make_shared<CupsJob>(CupsQueueName(name), JobOptions(*printer));
  printer->setOutputFileName(QString::fromStdString(job->file()));
  // Painting talks to no server; only the job's submission does.
  auto painter = std::make_shared<QPainter>();
  if (!painter->begin(printer.get())) throw PrinterError(messages::kPrinterNotValid);
  const auto painting_started = std::chrono::steady_clock::now();
  {
    QtSurface surface(*painter, PaintRect(*printer).size(), images_);
    page.ReplayOnto(surface);
  }
  // Ending the painter finishes Qt's PDF of the page, work of our own that
  // grows with the page much as painting it did; only then does the job
  // wait on the server. A huge sheet gets that time on top of the deadline.
  const auto finishing = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - painting_started);
  RunAbortProc();
  try {
    CallPrintService(
        kHandOverDeadline + finishing, name.toStdString(),
        [painter, printer, job] {
          if (!painter->end()) throw PrinterError(messages::kPrinterNotValid);
          job->Submit();
        },
        let_events_in);
  } catch (const PrinterError& error) {
    // A hand-over left behind still holds its printer; the next job gets a
    // fresh one.
    if (printer_ == printer) printer_.reset();
    switch (job->GiveUp()) {
      case CupsJob::Fate::kPrinted:  // released just as the deadline passed
        return;
      case CupsJob::Fate::kMayPrint:
        throw PrinterError(std::string(error.what()) + " (" + messages::kSheetMayStillPrint + ")");
      case CupsJob::Fate::kFailed:
      case CupsJob::Fate::kNotPrinted:
        throw;
    }
  }
}

void QtPrinter::CancelJob() noexcept {
  page_.Clear();
  job_printer_.reset();
}

PrintQueues ListPrintQueues() {
  return CallPrintService<PrintQueues>(LookupDeadline(), PrintServerName(), [] {
    // Qt lists nothing also when there is no server at all.
    ThrowIfNoPrintServer();
    PrintQueues queues;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      queues.names.push_back(name.toStdString());
    }
    queues.default_name = QPrinterInfo::defaultPrinterName().toStdString();
    return queues;
  });
}

SystemPrinter& CurrentPrinter() {
  // Never destroyed: it lives as long as the program, and destroying a
  // QPrinter after the application object has gone is not safe.
  static QtPrinter* const printer = new QtPrinter();
  return *printer;
}

}  // namespace quorrin
