/*
 * Checks the drawing state of Canvas and the records it emits. Every pen, font, move, line,
 * polygon and text call is recorded one line each. State changes apply even without a page.
 */
#include "platform/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::RecordDrawing;
using ::testing::ElementsAre;

TEST(CanvasTest, StartsWithAThinBlackPenAndASolidWhiteBrush) {
  Canvas canvas;
  EXPECT_EQ(canvas.pen().Width(), 1);
  EXPECT_EQ(canvas.pen().GetColor(), Color::kBlack);
  EXPECT_EQ(canvas.brush().Style(), BrushStyle::kSolid);
  EXPECT_EQ(canvas.brush().GetColor(), Color::kWhite);
}

// A width is recorded even when it is refused. A negative width leaves the pen at its last width,
// 6.
TEST(CanvasTest, EveryAssignmentIsRecordedAndNegativeWidthsIgnored) {
  int32_t width_after = 0;
  EXPECT_THAT(RecordDrawing([&](Canvas& c) {
                c.pen().SetWidth(6);
                c.pen().SetWidth(6);
                c.pen().SetWidth(-3);
                width_after = c.pen().Width();
              }),
              ElementsAre("pen-width 6", "pen-width 6", "pen-width -3"));
  EXPECT_EQ(width_after, 6);
}

// After the polygon, the position is still the end of the last LineTo.
TEST(CanvasTest, LineToMovesThePositionAndPolygonDoesNot) {
  Point after;
  EXPECT_THAT(RecordDrawing([&](Canvas& c) {
                c.MoveTo(1, 2);
                c.LineTo(3, 4);
                const Point triangle[] = {{0, 0}, {9, 0}, {0, 9}};
                c.Polygon(triangle);
                after = c.PenPos();
              }),
              ElementsAre("moveto 1 2", "lineto 3 4", "polygon 0 0 9 0 0 9"));
  EXPECT_EQ(after, (Point{3, 4}));
}

// TextOut draws at its own coordinates and leaves the pen position at 1, 2. The font keeps its
// face and height.
TEST(CanvasTest, TextIsWrittenWithTheFontAndLeavesThePositionAlone) {
  Point after;
  FontState font;
  EXPECT_THAT(RecordDrawing([&](Canvas& c) {
                c.MoveTo(1, 2);
                c.font().Set("ＭＳ ゴシック", 90);
                c.TextOut(500, -600, "3じ15ふん");
                after = c.PenPos();
                font = c.font().state();
              }),
              ElementsAre("moveto 1 2", "font ＭＳ ゴシック 90", "text 500 -600 3じ15ふん"));
  EXPECT_EQ(after, (Point{1, 2}));
  EXPECT_EQ(font, (FontState{"ＭＳ ゴシック", 90}));
}

// A record is one line: a line break in either would start a new one.
TEST(CanvasTest, LineBreaksInTextOrFaceAreRefused) {
  EXPECT_THAT(RecordDrawing([](Canvas& c) {
                EXPECT_THROW(c.TextOut(0, 0, "3じ\ntext 0 0 x"), Error);
                EXPECT_THROW(c.TextOut(0, 0, "\r"), Error);
                EXPECT_THROW(c.font().Set("a\nb", 5), Error);
              }),
              ::testing::IsEmpty());
}

// Drawing on a bare Canvas records nothing, yet width and position still follow the calls.
TEST(CanvasTest, WithoutAPageNothingIsDrawnButStateIsKept) {
  Canvas canvas;
  canvas.pen().SetWidth(8);
  canvas.MoveTo(5, 5);
  canvas.LineTo(7, 7);
  EXPECT_EQ(canvas.pen().Width(), 8);
  EXPECT_EQ(canvas.PenPos(), (Point{7, 7}));
}

}  // namespace
}  // namespace quorrin
