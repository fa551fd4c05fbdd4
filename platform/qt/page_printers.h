// Printers that write files instead of paper, for the sheet tool and tests:
// every job is one page of a PDF, one PNG, or one image in memory.
#ifndef QUORRIN_PLATFORM_QT_PAGE_PRINTERS_H_
#define QUORRIN_PLATFORM_QT_PAGE_PRINTERS_H_

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/deferred_page.h"
#include "platform/output_sink.h"
#include "platform/paper.h"
#include "platform/printer.h"
#include "platform/qt/graphic_images.h"
#include "platform/qt/qt_surface.h"

namespace quorrin {

// The printers below report the printable area as their page size and throw
// Error from their constructor for a resolution or a printable area below
// one pixel. The writing ones put their bytes into an OutputSink, which
// must outlive them, and throw what it throws.

// What the file printers share: the page they report and the pictures
// converted for it.
class FilePrinter : public Printer {
 protected:
  explicit FilePrinter(const FilePage& page);

  const FilePage& page() const { return page_; }
  QSize PrintableSize() const { return {page_.printable.width, page_.printable.height}; }
  GraphicImages& images() { return images_; }

  int32_t QueryPageWidth() override { return page_.printable.width; }
  int32_t QueryPageHeight() override { return page_.printable.height; }

 private:
  FilePage page_;
  GraphicImages images_;
};

// All jobs of one run as successive pages of one PDF, with an empty title,
// written as one piece of the sink: the document is whole or it is not
// there. A job is kept until it closes and only then painted into the
// document (see DeferredPage), so a cancelled job leaves no page; the
// document is started when the first job closes, so a run whose jobs were
// all cancelled writes nothing. Each picture is embedded once however often
// it is drawn.
class PdfPrinter final : public FilePrinter {
 public:
  PdfPrinter(OutputSink& sink, const FilePage& page);
  // Rolls the document back unless Finish() committed it.
  ~PdfPrinter() override;

  // Completes the document and commits it to the sink; no job opens
  // afterwards. Does nothing the second time, or when no job closed.
  void Finish();
  // Throws away whatever the document holds; no job opens afterwards. A
  // failure to write does the same.
  void Discard() noexcept;
  int pages() const { return pages_; }

 protected:
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override { drawn_.Clear(); }

 private:
  class SinkDevice;
  void StartFile();
  // A document that could not be written is dropped.
  void ThrowIfWriteFailed();

  OutputSink& sink_;
  DeferredPage drawn_;  // the open job
  // Made with the first page, in this order, and torn down in reverse.
  std::unique_ptr<SinkDevice> device_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  bool finished_ = false;
};

// Each job as an 8-bit greyscale PNG at the page's resolution, one piece of
// the sink a page. A job is kept until it closes and then painted a band of
// rows at a time straight into the encoder, so a 600 dpi page never sits in
// memory whole; a cancelled job writes nothing, and a job whose picture
// cannot be written is rolled back.
class PngPrinter final : public FilePrinter {
 public:
  PngPrinter(OutputSink& sink, const FilePage& page);

  int pages() const { return pages_; }

 protected:
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override { drawn_.Clear(); }

 private:
  OutputSink& sink_;
  DeferredPage drawn_;  // the open job
  int pages_ = 0;
};

// Paints each job straight onto a white RGB32 image of the printable area,
// device pixel (0, 0) at the image's top-left, and keeps the last one; a
// cancelled job's image is dropped.
class ImagePrinter final : public FilePrinter {
 public:
  explicit ImagePrinter(const FilePage& page);

  // The page of the last job that closed and was not taken yet; a null
  // image when there is none.
  QImage TakePage() { return std::exchange(last_page_, {}); }

 protected:
  // Throws Error when the page's image cannot be allocated.
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  QImage image_;  // the open job's
  QPainter painter_;
  std::optional<QtSurface> surface_;
  QImage last_page_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_PAGE_PRINTERS_H_
