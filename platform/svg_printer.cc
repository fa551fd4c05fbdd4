/*
 * Each job draws on a fresh SvgSurface of the printable area; closing commits the sink's piece,
 * and cancelling rolls it back.
 */
#include "platform/svg_printer.h"

namespace quorrin {

SvgPrinter::SvgPrinter(OutputSink& sink, const FilePage& page)
    : sink_(sink), page_(CheckedFilePage(page)) {}

Surface& SvgPrinter::OpenJob() {
  surface_.emplace(sink_, page_.printable.width, page_.printable.height, page_.dpi);
  return *surface_;
}

void SvgPrinter::CloseJob() {
  try {
    surface_->Finish();
    surface_.reset();
    sink_.Commit();
  } catch (...) {
    surface_.reset();
    sink_.Rollback();
    throw;
  }
  ++pages_;
}

void SvgPrinter::CancelJob() noexcept {
  surface_.reset();
  sink_.Rollback();
}

}  // namespace quorrin
