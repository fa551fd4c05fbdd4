/*
 * Tests that a DeferredPage replayed one band of rows at a time, passing on only the calls that
 * reach the band, paints the same pixels as replaying every call. PageAcrossBands puts nine calls
 * at each of three band edges. Some of these calls straddle an edge, some touch a single row, and
 * some only just reach past it with a wide pen's cap. PaintBand paints one 256-row band through a
 * QtSurface, and CountingSurface counts the calls a replay passes on.
 */
#include "platform/deferred_page.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/graphic_images.h"
#include "platform/qt/qt_surface.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

constexpr int kWidth = 3200;
constexpr int kBandRows = 256;
// Four bands of 256 rows give a 1024-row page, so the edges sit at rows 256, 512 and 768.
constexpr int kPageRows = 4 * kBandRows;

// Calls that cross band edges, and calls that only just reach past one.
DeferredPage PageAcrossBands() {
  DeferredPage page;
  const PenState wide{41, Color::kBlack};
  const PenState thin{1, Color::kBlack};
  const BrushState white{BrushStyle::kSolid, Color::kWhite};
  // Nine calls at each of three edges give the 27 calls a full replay passes on.
  for (const int32_t edge : {kBandRows, 2 * kBandRows, 3 * kBandRows}) {
    page.Line({100, edge - 3}, {900, edge + 2}, wide);      // along the edge
    page.Line({1000, edge - 21}, {1400, edge - 21}, wide);  // the round cap only just reaches over
    page.Line({1000, edge + 21}, {1400, edge + 21}, wide);  // and back
    page.Line({1500, edge}, {1600, edge}, thin);            // the band's first row alone
    page.Line({1500, edge - 1}, {1600, edge - 1}, thin);    // the band's last row alone
    const Point wedge[] = {{1700, edge - 90}, {2000, edge + 1}, {1700, edge + 60}};
    page.Polygon(wedge, wide, white);
    page.StretchDraw({2100, edge - 40, 2300, edge}, test::TestPictures().sheet().name);
    page.StretchDraw({2400, edge, 2500, edge + 30}, test::TestPictures().sheet().numerals[0]);
    page.Text({2800, edge}, "なまえ 12:30", {"IPAGothic", 48});
  }
  return page;
}

QImage PaintBand(const DeferredPage& page, int top, bool rows_only) {
  QImage band(kWidth, kBandRows, QImage::Format_RGB32);
  band.fill(Qt::white);
  QPainter painter(&band);
  // Shifting up by top puts page row top on the band's first row, and anything drawn outside the
  // band falls off the image.
  painter.translate(0, -top);
  GraphicImages images;
  QtSurface surface(painter, {kWidth, kPageRows}, images);
  if (rows_only) {
    // Only calls reaching rows top through top + kBandRows are replayed, while the surface still
    // gets the full page size.
    page.ReplayRowsOnto(surface, top, top + kBandRows);
  } else {
    page.ReplayOnto(surface);
  }
  return band;
}

// Counts what reaches it.
class CountingSurface final : public Surface {
 public:
  void Line(Point, Point, const PenState&) override { ++calls; }
  void Polygon(std::span<const Point>, const PenState&, const BrushState&) override { ++calls; }
  void StretchDraw(const Rect&, const Graphic*) override { ++calls; }
  void Text(Point, std::string_view, const FontState&) override { ++calls; }
  int calls = 0;
};

TEST(DeferredPageTest, ABandReplaysOnlyWhatReachesItAndComesOutTheSame) {
  const DeferredPage page = PageAcrossBands();
  for (int top = 0; top < kPageRows; top += kBandRows) {
    // The band replayed with filtered calls must match, pixel for pixel, the same band replayed
    // with every call.
    EXPECT_TRUE(PaintBand(page, top, true) == PaintBand(page, top, false)) << "band at " << top;
  }
  CountingSurface all, first_band;
  page.ReplayOnto(all);
  page.ReplayRowsOnto(first_band, 0, kBandRows);
  // 27 is nine calls at each of three edges.
  EXPECT_EQ(all.calls, 27);
  EXPECT_EQ(first_band.calls, 9) << "the calls at the first edge, none of the others";
}

}  // namespace
}  // namespace quorrin
