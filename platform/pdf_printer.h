// The printer that writes all jobs of a run as the pages of one PDF.
#ifndef QUORRIN_PLATFORM_PDF_PRINTER_H_
#define QUORRIN_PLATFORM_PDF_PRINTER_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/output_sink.h"
#include "platform/paper.h"
#include "platform/pdf_document.h"
#include "platform/pdf_surface.h"
#include "platform/printer.h"

namespace quorrin {

// Every job is one page of the sheet's paper, the printable area placed on
// it as the paper's corner says; the pages follow one another in one
// document, written as they are drawn into one piece of the sink, so the
// document is whole or it is not there. Each picture is embedded once
// however often it is drawn, and the face once any page writes text.
//
// A cancelled job's drawing stays in the file as a stream that no page
// names, so it shows nowhere; a run whose jobs were all cancelled writes
// nothing. Reports the printable area as its page size. Throws Error from
// its constructor for a page no file printer can draw (CheckedFilePage),
// and what the sink throws; after a failed write the document can only be
// discarded.
class PdfPrinter final : public Printer {
 public:
  PdfPrinter(OutputSink& sink, const FilePage& page);
  // Rolls the document back unless Finish() committed it.
  ~PdfPrinter() override;

  // Completes the document and commits it to the sink; no job opens
  // afterwards. Does nothing the second time; rolls back a document
  // without pages.
  void Finish();
  // Throws away whatever the document holds; no job opens afterwards.
  void Discard() noexcept;
  int pages() const { return static_cast<int>(pages_.size()); }

 protected:
  int32_t QueryPageWidth() override { return page_.printable.width; }
  int32_t QueryPageHeight() override { return page_.printable.height; }
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  void Start();
  void ThrowIfBroken() const;

  OutputSink& sink_;
  FilePage page_;
  // Made with the first job.
  std::unique_ptr<PdfDocument> document_;
  std::unique_ptr<PdfResources> resources_;
  std::optional<PdfSurface> surface_;  // the open job's
  int catalog_ = 0;
  int page_tree_ = 0;
  std::vector<int> pages_;
  bool finished_ = false;
  // The first failure to write, after which nothing more is written.
  std::optional<std::string> broken_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_PRINTER_H_
