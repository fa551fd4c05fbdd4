#include "platform/paper.h"

#include <string>
#include <utility>

#include "platform/errors.h"

namespace quorrin {
namespace {

struct MilliInches {
  int64_t width;
  int64_t height;
};

MilliInches Size(PaperSize paper) {
  switch (paper) {
    case PaperSize::kLetter:
      return {8500, 11000};
    case PaperSize::kA4:
      break;
  }
  return {8267, 11690};
}

}  // namespace

PageArea PaperArea(PaperSize paper, int32_t dpi, bool landscape) {
  const MilliInches size = Size(paper);
  PageArea area{static_cast<int32_t>(size.width * dpi / 1000),
                static_cast<int32_t>(size.height * dpi / 1000)};
  if (landscape) std::swap(area.width, area.height);
  return area;
}

PageArea PrintableArea(PaperSize paper, int32_t dpi, bool landscape) {
  const PageArea whole = PaperArea(paper, dpi, landscape);
  const int32_t margin = dpi / 6;
  return {whole.width - 2 * margin, whole.height - 2 * margin, margin, margin};
}

FilePage PaperPage(PaperSize paper, int32_t dpi, bool landscape) {
  return {PaperArea(paper, dpi, landscape), PrintableArea(paper, dpi, landscape), dpi};
}

const FilePage& CheckedFilePage(const FilePage& page) {
  if (page.dpi < 1) throw Error("resolution below 1 dpi: " + std::to_string(page.dpi));
  if (page.printable.width < 1 || page.printable.height < 1) {
    throw Error("printable area below one pixel: " + std::to_string(page.printable.width) + "x" +
                std::to_string(page.printable.height));
  }
  return page;
}

}  // namespace quorrin
