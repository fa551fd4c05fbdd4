#include "platform/paper.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(PaperTest, PrintableAreasOfTheLaserPrinter) {
  const struct {
    PaperSize paper;
    int32_t dpi;
    bool landscape;
    PageArea area;
  } kCases[] = {
      {PaperSize::kA4, 600, false, {4760, 6814, 100, 100}},
      {PaperSize::kA4, 600, true, {6814, 4760, 100, 100}},
      {PaperSize::kLetter, 600, false, {4900, 6400, 100, 100}},
      {PaperSize::kLetter, 600, true, {6400, 4900, 100, 100}},
      {PaperSize::kA4, 300, false, {2380, 3407, 50, 50}},
      {PaperSize::kA4, 1200, false, {9520, 13628, 200, 200}},
      // The JIS B sizes and A3: 7.17 x 10.12, 10.12 x 14.33, 11.69 x 16.54 in.
      {PaperSize::kB5, 600, false, {4102, 5872, 100, 100}},
      {PaperSize::kB4, 600, true, {8398, 5872, 100, 100}},
      {PaperSize::kA3, 600, false, {6814, 9724, 100, 100}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PrintableArea(c.paper, c.dpi, c.landscape), c.area)
        << static_cast<int>(c.paper) << " at " << c.dpi << (c.landscape ? " landscape" : "");
  }
}

// The sizes print systems know the papers by: the nearest whole point.
TEST(PaperTest, TenthsOfAMillimetreRoundToTheNearestPoint) {
  const struct {
    int32_t tenth_mm;
    int32_t points;
  } cases[] = {
      {0, 0},        // nothing
      {1, 0},        // 0.28 pt
      {2, 1},        // 0.57 pt
      {2100, 595},   // A4's width, 595.28 pt
      {2970, 842},   // A4's height, 841.89 pt
      {2159, 612},   // Letter's 8.5 in
      {2794, 792},   // Letter's 11 in
      {3556, 1008},  // Legal's 14 in
  };
  for (const auto& c : cases) EXPECT_EQ(PointsFromTenthMm(c.tenth_mm), c.points) << c.tenth_mm;
}

TEST(PaperTest, LandscapeTurnsThePaperNotItsSize) {
  EXPECT_EQ(PaperTenthMm(PaperSize::kA4, false), (TenthMmSize{2100, 2970}));
  EXPECT_EQ(PaperTenthMm(PaperSize::kA4, true), (TenthMmSize{2970, 2100}));
  EXPECT_EQ(PaperTenthMm(PaperSize::kLetter, true), (TenthMmSize{2794, 2159}));
}

TEST(PaperTest, NamesFindTheirPaperBothWays) {
  for (const Paper& paper : Papers()) {
    EXPECT_EQ(FindPaper(paper.key), paper.size) << paper.key;
    EXPECT_EQ(FindPaper(paper.label), paper.size) << paper.label;
    EXPECT_EQ(PaperOf(paper.size).key, paper.key);
    // Upright, and the driver's inches within a millimetre of the paper.
    EXPECT_LT(paper.width_tenth_mm, paper.height_tenth_mm) << paper.key;
    EXPECT_NEAR(paper.width_milli_inches * 0.254, paper.width_tenth_mm, 10) << paper.key;
    EXPECT_NEAR(paper.height_milli_inches * 0.254, paper.height_tenth_mm, 10) << paper.key;
  }
  EXPECT_EQ(FindPaper("b5"), PaperSize::kB5);
  for (std::string_view unknown : {"", "B5", "a5", "A4 ", "jis-b5"}) {
    EXPECT_EQ(FindPaper(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
}  // namespace quorrin
