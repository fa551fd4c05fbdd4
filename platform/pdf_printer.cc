/*
 * Collects jobs into one PDF: the first OpenJob makes the document, each job draws on a PdfSurface
 * that CloseJob turns into a page, and Finish writes the shared resources, page tree, catalog and
 * cross-reference table before committing the sink. The first write failure is kept in broken_,
 * and OpenJob, CloseJob and Finish then throw it instead of writing.
 */
#include "platform/pdf_printer.h"

#include "platform/errors.h"
#include "platform/pdf_font.h"

namespace quorrin {

PdfPrinter::PdfPrinter(OutputSink& sink, const FilePage& page)
    : sink_(sink), page_(CheckedFilePage(page)) {}

PdfPrinter::~PdfPrinter() {
  // Anything not finished is rolled back, so no partial document stays in the sink.
  if (!finished_) Discard();
}

void PdfPrinter::ThrowIfBroken() const {
  if (broken_) throw Error(*broken_);
}

void PdfPrinter::Start() {
  document_ = std::make_unique<PdfDocument>(sink_);
  catalog_ = document_->Reserve();
  page_tree_ = document_->Reserve();
  resources_ = std::make_unique<PdfResources>(*document_);
}

Surface& PdfPrinter::OpenJob() {
  if (finished_) {
    throw Error("cannot add a page to " + sink_.Name() + ": the document is already finished");
  }
  ThrowIfBroken();
  try {
    // The document is made only with the first job, so a run without jobs writes nothing.
    if (!document_) Start();
    surface_.emplace(*document_, *resources_, page_);
  } catch (const Error& failure) {
    broken_ = failure.what();
    throw;
  }
  return *surface_;
}

void PdfPrinter::CloseJob() {
  RunAbortProc();
  try {
    ThrowIfBroken();
    pages_.push_back(surface_->FinishPage(page_tree_));
    surface_.reset();
  } catch (const Error& failure) {
    // The surface goes on failure too, so a later OpenJob can emplace a new one.
    surface_.reset();
    if (!broken_) broken_ = failure.what();
    throw;
  }
}

void PdfPrinter::CancelJob() noexcept {
  if (!broken_) {
    try {
      // Abandon still closes the content stream so the file stays well formed; after a failure
      // nothing more is written.
      surface_->Abandon();
    } catch (const std::exception& failure) {
      broken_ = failure.what();
    }
  }
  surface_.reset();
}

void PdfPrinter::Finish() {
  if (finished_) return;
  finished_ = true;
  // Also returns before touching document_ and resources_, which are null when no job ever opened.
  if (pages_.empty() || broken_) {
    sink_.Rollback();
    ThrowIfBroken();
    return;
  }
  try {
    // Must come before the catalog, since it writes the font and sets licence_file.
    resources_->Finish();
    std::string kids;
    for (const int page : pages_) {
      if (!kids.empty()) kids += ' ';
      PutPdfInteger(kids, page);
      kids += " 0 R";
    }
    std::string body = "<< /Type /Pages /Kids [" + kids + "] /Count ";
    PutPdfInteger(body, static_cast<int64_t>(pages_.size()));
    body += " >>";
    document_->WriteObject(page_tree_, body);
    body = "<< /Type /Catalog /Pages ";
    PutPdfInteger(body, page_tree_);
    body += " 0 R";
    if (resources_->licence_file() != 0) {
      // The face's licence travels inside the document, beside the face.
      body += " /Names << /EmbeddedFiles << /Names [(";
      body += EmbeddedPdfFont().licence_name;
      body += ") ";
      PutPdfInteger(body, resources_->licence_file());
      body += " 0 R] >> >>";
    }
    body += " >>";
    document_->WriteObject(catalog_, body);
    document_->Finish(catalog_);
    sink_.Commit();
  } catch (...) {
    sink_.Rollback();
    throw;
  }
}

void PdfPrinter::Discard() noexcept {
  finished_ = true;
  surface_.reset();
  sink_.Rollback();
}

}  // namespace quorrin
