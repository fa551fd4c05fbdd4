#include "platform/paper.h"

#include <utility>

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

}  // namespace quorrin
