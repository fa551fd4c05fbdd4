/*
 * Tests the hand-drawing functions by recording every canvas call as a text line and comparing
 * whole sequences, so any change to a rounded coordinate, to the pen width or to the order of
 * calls fails. WithRadius builds a geometry from one radius, and every hand is drawn about the
 * same centre, except the hub disc, which is drawn about the origin. The cases cover the hour
 * hand's outline and fill, the minute hand's layered wedges, how the minute pen widens as the
 * radius grows, and radii too small to separate any points.
 */
#include "worksheet/hands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::RecordDrawing;
using ::testing::ElementsAre;

// Integer division truncates toward zero: r = 600 gives u = 30 and n = 100, and r = -720 gives -36
// and -120. Every other field keeps SheetGeometry's default.
SheetGeometry WithRadius(int32_t r) {
  SheetGeometry g;
  g.r = r;
  g.u = r / 20;
  g.n = r / 6;
  return g;
}

constexpr Point kCentre{1000, 1000};

// At 3:30 the minute hand points straight down (its tips end at y = 1480 or 1510, below the
// centre, since y grows downward). The hour tip at (1319, 1085) lies right of and a little below
// the centre.
TEST(HandsTest, HalfPastThree) {
  const SheetGeometry g = WithRadius(600);
  const ProblemTime time{3, 30};
  EXPECT_THAT(RecordDrawing([&](Canvas& c) { DrawHourHandOutline(c, g, kCentre, time); }),
              ElementsAre("pen-width 6", "moveto 1008 970", "lineto 1319 1085", "lineto 992 1030"));
  EXPECT_THAT(RecordDrawing([&](Canvas& c) { DrawMinuteHand(c, g, kCentre, time); }),
              ElementsAre("pen-width 12",                                             //
                          "moveto 1027 1015", "lineto 1000 1510", "lineto 973 1015",  // pi/3
                          "moveto 1022 1022", "lineto 1000 1480", "lineto 978 1022",  // pi/4
                          "moveto 1015 1027", "lineto 1000 1480", "lineto 985 1027",  // pi/6
                          "moveto 1008 1030", "lineto 1000 1480", "lineto 992 1030",  // pi/12
                          "moveto 1000 1480", "lineto 1000 1031"));
  // The fill repeats the outline, fills the same three points with white, then strokes a wide
  // white line. It ends by setting black and width 6 again, so the pen is left as the outline set
  // it.
  EXPECT_THAT(RecordDrawing([&](Canvas& c) { FillHourHand(c, g, kCentre, time); }),
              ElementsAre("pen-width 6", "moveto 1008 970", "lineto 1319 1085", "lineto 992 1030",
                          "brush solid white", "polygon 1008 970 1319 1085 992 1030",
                          "pen-width 10", "pen-color white", "moveto 994 1022", "lineto 1006 977",
                          "pen-color black", "pen-width 6"));
}

// At 0:00 the tip is 330 pixels straight above the centre, and the base corners are 31 pixels
// either side of it.
TEST(HandsTest, TwelveOClockPointsStraightUp) {
  const SheetGeometry g = WithRadius(600);
  EXPECT_THAT(RecordDrawing([&](Canvas& c) {
                FillHourHand(c, g, kCentre, {0, 0});
              }),
              ElementsAre("pen-width 6", "moveto 969 1000", "lineto 1000 670", "lineto 1031 1000",
                          "brush solid white", "polygon 969 1000 1000 670 1031 1000",
                          "pen-width 10", "pen-color white", "moveto 1023 1000", "lineto 976 1000",
                          "pen-color black", "pen-width 6"));
}

// Twelve vertices around the origin, 31 pixels from it on each axis, drawn as a single polygon.
TEST(HandsTest, HubDisc) {
  EXPECT_THAT(RecordDrawing([&](Canvas& c) {
                DrawHubDisc(c, WithRadius(600), {0, 0});
              }),
              ElementsAre("pen-width 6",
                          "polygon 27 15 15 27 0 31 -15 27 -27 15 -31 0 -27 -15 -15 -27 "
                          "0 -31 15 -27 27 -15 31 0"));
}

// The table fits width = 6 + 2 × (r / 180) with truncating division: 359 gives 8, 540 gives 12,
// -180 gives 4 and -720 gives -2. Only the first recorded line is checked.
TEST(HandsTest, MinutePenGrowsEveryHundredEightyPixelsOfRadius) {
  const struct {
    int32_t r;
    int32_t width;
  } kCases[] = {{179, 6},  {180, 8},  {359, 8},   {360, 10}, {540, 12},
                {-179, 6}, {-180, 4}, {-720, -2}, {0, 6}};
  for (const auto& c : kCases) {
    const std::vector<std::string> lines = RecordDrawing([&](Canvas& canvas) {
      DrawMinuteHand(canvas, WithRadius(c.r), kCentre, {1, 5});
    });
    EXPECT_EQ(lines[0], "pen-width " + std::to_string(c.width)) << "r = " << c.r;
  }
}

// A negative width is recorded but leaves the outline's 6 in force.
TEST(HandsTest, NegativeMinutePenKeepsTheWidth) {
  // The document is begun before anything is drawn on the printer's canvas.
  RecordingPrinter printer(100, 100);
  printer.BeginDoc();
  DrawHourHandOutline(printer.GetCanvas(), WithRadius(-720), kCentre, {1, 5});
  DrawMinuteHand(printer.GetCanvas(), WithRadius(-720), kCentre, {1, 5});
  // The outline sets width 6, and the minute hand then asks for -2, which the pen does not take.
  EXPECT_EQ(printer.GetCanvas().pen().Width(), 6);
}

// With r = 18, u is 0 and n is 3. Every line after the pen-width record must end on the centre.
TEST(HandsTest, BelowNineteenEverythingMeetsTheCentre) {
  const std::vector<std::string> lines = RecordDrawing([&](Canvas& c) {
    DrawMinuteHand(c, WithRadius(18), kCentre, {4, 45});
  });
  // The loop starts at 1 to skip the pen-width record, which has no coordinates.
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_THAT(lines[i], ::testing::EndsWith(" 1000 1000")) << lines[i];
  }
}

}  // namespace
}  // namespace quorrin
