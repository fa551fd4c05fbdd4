#include "worksheet/dial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/test_support.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

using test::LinesOf;
using test::RecordDrawing;
using ::testing::ElementsAre;
using ::testing::SizeIs;

std::vector<std::string> DrawDialAt(int32_t r, Point centre) {
  SheetGeometry g;
  g.r = r;
  g.u = r / 20;
  g.n = r / 6;
  return RecordDrawing(
      [&](Canvas& canvas) { DrawDial(canvas, g, centre, test::TestPictures().sheet().numerals); });
}

TEST(DialTest, RadiusSixHundred) {
  const std::vector<std::string> lines = DrawDialAt(600, {1000, 1000});
  const std::vector<std::string> numerals = LinesOf(lines, "stretchdraw");
  ASSERT_THAT(numerals, SizeIs(12));
  // Position k = 1 is 4 o'clock, 9 is 12 o'clock, 12 is 3 o'clock.
  EXPECT_EQ(numerals[0], "stretchdraw 1369 1192 1469 1292 numeral-4");
  EXPECT_EQ(numerals[8], "stretchdraw 950 466 1050 566 numeral-12");
  EXPECT_EQ(numerals[11], "stretchdraw 1434 950 1534 1050 numeral-3");
  EXPECT_THAT(LinesOf(lines, "pen-width"),
              ElementsAre("pen-width 8", "pen-width 4", "pen-width 8", "pen-width 6"));

  // Rim: from 3 o'clock round sixty chords back to it.
  EXPECT_EQ(lines[12], "moveto 1600 1000");
  EXPECT_EQ(lines[13], "pen-width 8");
  EXPECT_EQ(lines[14 + 59], "lineto 1600 1000");
  // Minute ticks, all sixty, 600 inward to 570; the last at 3 o'clock.
  EXPECT_EQ(lines[75 + 118], "moveto 1600 1000");
  EXPECT_EQ(lines[75 + 119], "lineto 1570 1000");
  // Hour ticks, 600 inward to 550; the ninth is 12 o'clock.
  EXPECT_EQ(lines[196 + 16], "moveto 1000 400");
  EXPECT_EQ(lines[196 + 17], "lineto 1000 450");
  // Hub ring: starts at r div 19, first corner at 30 degrees, closes.
  EXPECT_EQ(lines[220], "moveto 1031 1000");
  EXPECT_EQ(lines[222], "lineto 1027 1015");
  EXPECT_EQ(lines[222 + 11], "lineto 1031 1000");
  EXPECT_THAT(lines, SizeIs(234));
}

TEST(DialTest, SmallRadiiCollapseTheirParts) {
  // Below 20 a minute tick has no length, below 12 an hour tick, below 6 a
  // numeral square, below 19 the hub ring.
  const std::vector<std::string> lines = DrawDialAt(5, {100, 100});
  EXPECT_EQ(LinesOf(lines, "stretchdraw")[11], "stretchdraw 105 100 105 100 numeral-3");
  EXPECT_EQ(lines[193], "moveto 105 100");
  EXPECT_EQ(lines[194], "lineto 105 100");
  EXPECT_EQ(lines[220], "moveto 100 100");
  EXPECT_EQ(lines[233], "lineto 100 100");
}

}  // namespace
}  // namespace quorrin
