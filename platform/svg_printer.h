// The printer that writes each job as one SVG document.
#ifndef QUORRIN_PLATFORM_SVG_PRINTER_H_
#define QUORRIN_PLATFORM_SVG_PRINTER_H_

#include <optional>

#include "platform/output_sink.h"
#include "platform/paper.h"
#include "platform/printer.h"
#include "platform/svg_surface.h"

namespace quorrin {

// Each job as an SVG document of the page's printable area, one piece of
// the sink a page. The document goes into the sink as it is drawn (see
// SvgSurface); a cancelled job rolls its piece back, as a display list's
// is. Reports the printable area as its page size. Throws Error from its
// constructor for a page no file printer can draw (CheckedFilePage), and
// what the sink throws.
class SvgPrinter final : public Printer {
 public:
  SvgPrinter(OutputSink& sink, const FilePage& page);

  int pages() const { return pages_; }

 protected:
  int32_t QueryPageWidth() override { return page_.printable.width; }
  int32_t QueryPageHeight() override { return page_.printable.height; }
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  OutputSink& sink_;
  FilePage page_;
  std::optional<SvgSurface> surface_;  // the open job's
  int pages_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SVG_PRINTER_H_
