/*
 * Looks papers up by size or by name in a fixed table and turns a paper into device pixels. The
 * whole sheet comes from its rounded inch size, and the printable area is that sheet less a sixth
 * of an inch on each side. CheckedFilePage rejects a page that no file printer can draw.
 */
#include "platform/paper.h"

#include <string>
#include <utility>

#include "platform/errors.h"

namespace quorrin {
namespace {

// A4 is taken as 8.267 x 11.69 inches, the others as their millimetres to
// two decimals of an inch, as drivers list them.
constexpr Paper kPapers[] = {
    {PaperSize::kA4, "a4", "A4", 2100, 2970, 8267, 11690},
    {PaperSize::kB5, "b5", "B5 (JIS)", 1820, 2570, 7170, 10120},
    {PaperSize::kA3, "a3", "A3", 2970, 4200, 11690, 16540},
    {PaperSize::kB4, "b4", "B4 (JIS)", 2570, 3640, 10120, 14330},
    {PaperSize::kLetter, "letter", "Letter", 2159, 2794, 8500, 11000},
};

}  // namespace

std::span<const Paper> Papers() { return kPapers; }

const Paper& PaperOf(PaperSize size) {
  for (const Paper& paper : kPapers) {
    if (paper.size == size) return paper;
  }
  // A size missing from the table falls back to the first entry, A4.
  return kPapers[0];
}

std::optional<PaperSize> FindPaper(std::string_view name) {
  for (const Paper& paper : kPapers) {
    if (name == paper.key || name == paper.label) return paper.size;
  }
  return std::nullopt;
}

TenthMmSize PaperTenthMm(PaperSize paper, bool landscape) {
  const Paper& size = PaperOf(paper);
  if (landscape) return {size.height_tenth_mm, size.width_tenth_mm};
  return {size.width_tenth_mm, size.height_tenth_mm};
}

// Adding 127, half of 254, rounds half up: 2100 gives (151200 + 127) / 254 = 595.
int32_t PointsFromTenthMm(int32_t tenth_mm) { return (tenth_mm * 72 + 127) / 254; }

PageArea PaperArea(PaperSize paper, int32_t dpi, bool landscape) {
  const Paper& size = PaperOf(paper);
  // 64 bits: 16540 thousandths at 2^31 dpi would not fit in 32.
  PageArea area{static_cast<int32_t>(int64_t{size.width_milli_inches} * dpi / 1000),
                static_cast<int32_t>(int64_t{size.height_milli_inches} * dpi / 1000)};
  // Swapped after rounding, so landscape is exactly portrait turned.
  if (landscape) std::swap(area.width, area.height);
  return area;
}

PageArea PrintableArea(PaperSize paper, int32_t dpi, bool landscape) {
  const PageArea whole = PaperArea(paper, dpi, landscape);
  // dpi / 6 truncates: at 600 dpi the margin is 100 pixels, so A4's 4960 x 7014 becomes 4760 x
  // 6814.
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
