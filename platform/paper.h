// Paper sizes as a laser printer's driver reports them, for the printers
// that write files instead of paper.
#ifndef QUORRIN_PLATFORM_PAPER_H_
#define QUORRIN_PLATFORM_PAPER_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorrin {

// B4 and B5 are the JIS sizes that Japanese schools print on (257 x 364 and
// 182 x 257 mm), not ISO's.
enum class PaperSize { kA4, kLetter, kA3, kB4, kB5 };

struct Paper {
  PaperSize size;
  std::string_view key;    // the sheet tool's --paper name: "a4", "b5"
  std::string_view label;  // for people and print systems: "A4", "B5 (JIS)"
  // Its true size in tenths of a millimetre (Letter is 215.9 x 279.4 mm),
  // for style sheets and print dialogs, which match paper by exact size.
  int32_t width_tenth_mm;
  int32_t height_tenth_mm;
  // Its size as drivers round it, in thousandths of an inch: what the
  // printable areas below are computed from.
  int32_t width_milli_inches;
  int32_t height_milli_inches;
};

// A paper's true size in tenths of a millimetre as it lies on the page:
// width and height swap for landscape.
struct TenthMmSize {
  int32_t width;
  int32_t height;
  bool operator==(const TenthMmSize&) const = default;
};
TenthMmSize PaperTenthMm(PaperSize paper, bool landscape);

// Tenths of a millimetre in points (1 pt is 254/72 tenths), rounded half
// up, for sizes, which are never negative: A4's 2100 x 2970 is 595 x 842.
int32_t PointsFromTenthMm(int32_t tenth_mm);

// Every paper, in the order the printer setup offers them.
std::span<const Paper> Papers();
const Paper& PaperOf(PaperSize size);
// By its key or its label, as written above; nothing for any other name.
std::optional<PaperSize> FindPaper(std::string_view name);

struct PageArea {
  int32_t width = 0;   // device pixels
  int32_t height = 0;  // device pixels
  int32_t left = 0;    // offset of the printable area from the paper's corner
  int32_t top = 0;
  friend bool operator==(const PageArea&, const PageArea&) = default;
};

// The paper in whole device pixels (A4 taken as 8.267 x 11.69 inches, as
// drivers round it), less the sixth of an inch on every side that a typical
// laser printer cannot reach. A4 at 600 dpi gives 4760 x 6814.
PageArea PrintableArea(PaperSize paper, int32_t dpi, bool landscape);

// The whole sheet of paper in device pixels, for page devices that need it.
PageArea PaperArea(PaperSize paper, int32_t dpi, bool landscape);

// The page of a printer that writes files, in device pixels at `dpi`.
struct FilePage {
  PageArea paper;      // the whole sheet; its left and top are not used
  PageArea printable;  // what is drawn on, left and top from the sheet's corner
  int32_t dpi = 600;
};

// A sheet of paper less what a laser printer cannot reach: A4 at 600 dpi
// gives a printable area of 4760 x 6814.
FilePage PaperPage(PaperSize paper, int32_t dpi, bool landscape);

// The page itself; throws Error for a resolution or a printable area below
// one pixel, which no file printer can draw.
const FilePage& CheckedFilePage(const FilePage& page);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PAPER_H_
