#include "platform/qt/page_printers.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/qt/grey_png.h"

namespace quorrin {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kInchesPerMetre = 1 / 0.0254;

// A PDF page is whole points. The paper rounded to them, unless the
// printable area reaches further; then the page grows to hold it.
double SheetPoints(int32_t paper, int32_t area_end, int32_t dpi) {
  return std::max(std::round(paper * kPointsPerInch / dpi),
                  std::ceil(area_end * kPointsPerInch / dpi));
}

}  // namespace

FilePrinter::FilePrinter(const FilePage& page) : page_(CheckedFilePage(page)) {}

// --- PdfPrinter -------------------------------------------------------------

// Hands the PDF engine's bytes to the sink. The engine does not look at what
// a write returns, so the first failure is kept and checked after each page.
class PdfPrinter::SinkDevice final : public QIODevice {
 public:
  explicit SinkDevice(OutputSink& sink) : sink_(sink) { open(QIODevice::WriteOnly); }

  const std::optional<Error>& failure() const { return failure_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failure_) return -1;
    try {
      sink_.Write(std::string_view(data, static_cast<size_t>(size)));
    } catch (const Error& failure) {
      failure_ = failure;
      return -1;
    }
    return size;
  }

 private:
  OutputSink& sink_;
  std::optional<Error> failure_;
};

PdfPrinter::PdfPrinter(OutputSink& sink, const FilePage& page) : FilePrinter(page), sink_(sink) {}

PdfPrinter::~PdfPrinter() {
  if (!finished_) Discard();
}

Surface& PdfPrinter::OpenJob() {
  if (finished_) {
    throw Error("cannot add a page to " + sink_.Name() + ": the document is already finished");
  }
  drawn_.Clear();
  return drawn_;
}

void PdfPrinter::ThrowIfWriteFailed() {
  if (!device_->failure()) return;
  const Error failure = *device_->failure();
  Discard();
  throw failure;
}

void PdfPrinter::StartFile() {
  auto device = std::make_unique<SinkDevice>(sink_);
  auto writer = std::make_unique<QPdfWriter>(device.get());
  writer->setTitle(QString());
  writer->setResolution(page().dpi);
  // The painter gets the whole sheet, margins zero; the printable area is
  // placed on it by translating, since Qt would round margins to points.
  const PageArea& area = page().printable;
  const QSizeF sheet(SheetPoints(page().paper.width, area.left + area.width, page().dpi),
                     SheetPoints(page().paper.height, area.top + area.height, page().dpi));
  writer->setPageLayout(
      QPageLayout(QPageSize(sheet, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  auto painter = std::make_unique<QPainter>();
  const bool begun = painter->begin(writer.get());
  device_ = std::move(device);
  writer_ = std::move(writer);
  painter_ = std::move(painter);
  ThrowIfWriteFailed();
  if (!begun) {
    Discard();
    throw Error(messages::CannotWrite(sink_.Name(), "the PDF engine did not start"));
  }
}

void PdfPrinter::CloseJob() {
  // Taken first, so that the next job starts on an empty page whatever
  // happens here.
  const DeferredPage drawn = std::exchange(drawn_, {});
  RunAbortProc();
  if (!painter_) {
    StartFile();
  } else {
    writer_->newPage();
    ThrowIfWriteFailed();
  }
  painter_->save();
  painter_->translate(page().printable.left, page().printable.top);
  {
    QtSurface surface(*painter_, PrintableSize(), images());
    drawn.ReplayOnto(surface);
  }
  painter_->restore();
  ThrowIfWriteFailed();
  ++pages_;
}

void PdfPrinter::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!painter_) return;
  const bool ended = painter_->end();
  painter_.reset();
  writer_.reset();
  const std::unique_ptr<SinkDevice> device = std::move(device_);
  try {
    if (device->failure()) throw *device->failure();
    if (!ended) throw Error(messages::CannotWrite(sink_.Name(), "the PDF engine did not finish"));
    sink_.Commit();
  } catch (const Error&) {
    sink_.Rollback();
    throw;
  }
}

void PdfPrinter::Discard() noexcept {
  finished_ = true;
  if (painter_) painter_->end();
  painter_.reset();
  writer_.reset();
  device_.reset();
  sink_.Rollback();
}

// --- PngPrinter -------------------------------------------------------------

PngPrinter::PngPrinter(OutputSink& sink, const FilePage& page) : FilePrinter(page), sink_(sink) {}

Surface& PngPrinter::OpenJob() {
  drawn_.Clear();
  return drawn_;
}

void PngPrinter::CloseJob() {
  const DeferredPage drawn = std::exchange(drawn_, {});
  RunAbortProc();
  const QSize size = PrintableSize();
  try {
    WriteGreyPng(
        sink_, size, page().dpi,
        [&](QImage& band, int top) {
          band.fill(Qt::white);
          QPainter painter(&band);
          // An integer shift: the band's pixels come out exactly as
          // they would on the whole page.
          painter.translate(0, -top);
          QtSurface surface(painter, size, images());
          drawn.ReplayRowsOnto(surface, top, top + band.height());
        },
        drawn.HasColour());
    sink_.Commit();
  } catch (...) {
    sink_.Rollback();
    throw;
  }
  ++pages_;
}

// --- ImagePrinter -----------------------------------------------------------

ImagePrinter::ImagePrinter(const FilePage& page) : FilePrinter(page) {}

Surface& ImagePrinter::OpenJob() {
  const QSize size = PrintableSize();
  image_ = QImage(size, QImage::Format_RGB32);
  if (image_.isNull()) {
    throw Error(messages::NoMemoryForPage(size.width(), size.height()));
  }
  image_.fill(Qt::white);
  const int dots_per_metre = static_cast<int>(std::lround(page().dpi * kInchesPerMetre));
  image_.setDotsPerMeterX(dots_per_metre);
  image_.setDotsPerMeterY(dots_per_metre);
  painter_.begin(&image_);
  surface_.emplace(painter_, size, images());
  return *surface_;
}

void ImagePrinter::CloseJob() {
  RunAbortProc();
  surface_.reset();
  painter_.end();
  last_page_ = std::exchange(image_, {});
}

void ImagePrinter::CancelJob() noexcept {
  surface_.reset();
  painter_.end();
  image_ = {};
}

}  // namespace quorrin
