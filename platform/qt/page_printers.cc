#include "platform/qt/page_printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/qt/grey_png.h"
#include "platform/qt/write_error.h"

namespace quorrin {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kInchesPerMetre = 1 / 0.0254;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

const FilePage& Checked(const FilePage& page) {
  if (page.dpi < 1) throw Error("resolution below 1 dpi: " + std::to_string(page.dpi));
  if (page.printable.width < 1 || page.printable.height < 1) {
    throw Error("printable area below one pixel: " + std::to_string(page.printable.width) + "x" +
                std::to_string(page.printable.height));
  }
  return page;
}

// A PDF page is whole points. The paper rounded to them, unless the
// printable area reaches further; then the page grows to hold it.
double SheetPoints(int32_t paper, int32_t area_end, int32_t dpi) {
  return std::max(std::round(paper * kPointsPerInch / dpi),
                  std::ceil(area_end * kPointsPerInch / dpi));
}

}  // namespace

FilePage PaperPage(PaperSize paper, int32_t dpi, bool landscape) {
  return {PaperArea(paper, dpi, landscape), PrintableArea(paper, dpi, landscape), dpi};
}

std::string NumberedPagePath(const std::string& path, int page) {
  if (page <= 1) return path;
  const size_t slash = path.find_last_of('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // A dot that starts the name (".png") or sits in a folder is no extension.
  if (dot == std::string::npos || dot <= name_start) dot = path.size();
  return path.substr(0, dot) + "-" + std::to_string(page) + path.substr(dot);
}

FilePrinter::FilePrinter(const FilePage& page) : page_(Checked(page)) {}

// --- PdfPrinter -------------------------------------------------------------

PdfPrinter::PdfPrinter(std::string path, const FilePage& page)
    : FilePrinter(page), path_(std::move(path)) {}

PdfPrinter::~PdfPrinter() {
  try {
    Finish();
  } catch (const Error&) {
    // Nobody is left to tell; Finish() is the place to hear about it.
  }
}

Surface& PdfPrinter::OpenJob() {
  if (finished_) throw Error("cannot add a page to " + path_ + ": the file is already finished");
  drawn_.Clear();
  return drawn_;
}

void PdfPrinter::StartFile() {
  auto file = std::make_unique<QSaveFile>(ToQString(path_));
  if (!file->open(QIODevice::WriteOnly)) throw WriteError(path_, file->errorString());
  auto writer = std::make_unique<QPdfWriter>(file.get());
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
  if (!painter->begin(writer.get())) throw WriteError(path_, file->errorString());
  file_ = std::move(file);
  writer_ = std::move(writer);
  painter_ = std::move(painter);
}

void PdfPrinter::CloseJob() {
  // Taken first, so that the next job starts on an empty page whatever
  // happens here.
  const DeferredPage drawn = std::exchange(drawn_, {});
  RunAbortProc();
  if (!painter_) {
    StartFile();
  } else if (!writer_->newPage()) {
    throw WriteError(path_, file_->errorString());
  }
  painter_->save();
  painter_->translate(page().printable.left, page().printable.top);
  {
    QtSurface surface(*painter_, PrintableSize(), images());
    drawn.ReplayOnto(surface);
  }
  painter_->restore();
  ++pages_;
  if (file_->error() != QFileDevice::NoError) throw WriteError(path_, file_->errorString());
}

void PdfPrinter::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!painter_) return;
  const bool ended = painter_->end();
  painter_.reset();
  writer_.reset();
  // Without a commit the half-written file is thrown away.
  const std::unique_ptr<QSaveFile> file = std::move(file_);
  if (!ended || !file->commit()) throw WriteError(path_, file->errorString());
}

// --- PngPrinter -------------------------------------------------------------

PngPrinter::PngPrinter(std::string path, const FilePage& page)
    : FilePrinter(page), path_(std::move(path)) {}

Surface& PngPrinter::OpenJob() {
  drawn_.Clear();
  return drawn_;
}

void PngPrinter::CloseJob() {
  const DeferredPage drawn = std::exchange(drawn_, {});
  RunAbortProc();
  const QSize size = PrintableSize();
  WriteGreyPng(NumberedPagePath(path_, pages_ + 1), size, page().dpi, [&](QImage& band, int top) {
    band.fill(Qt::white);
    QPainter painter(&band);
    // An integer shift: the band's pixels come out exactly as
    // they would on the whole page.
    painter.translate(0, -top);
    QtSurface surface(painter, size, images());
    drawn.ReplayOnto(surface);
  });
  ++pages_;
}

// --- ImagePrinter -----------------------------------------------------------

ImagePrinter::ImagePrinter(const FilePage& page) : FilePrinter(page) {}

Surface& ImagePrinter::OpenJob() {
  const QSize size = PrintableSize();
  image_ = QImage(size, QImage::Format_RGB32);
  if (image_.isNull()) {
    throw Error("not enough memory for a page of " + std::to_string(size.width()) + "x" +
                std::to_string(size.height()) + " pixels");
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
