/*
 * Checks, call for call on a recording canvas, what the bracket drawing emits: the pair around an
 * answer, the name header with and without its picture, and the single glyph at its edge cases.
 * Every glyph is six points, each one step lower than the last. Its x offsets are 0, 2r, 3r, 3r,
 * 2r and 0, taken away for a left bracket and added for a right one. For example, r = 9 and step
 * 41 give -540, -558 and -567 below.
 */
#include "worksheet/brackets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::RecordDrawing;
using ::testing::ElementsAre;

// A 4800 x 6600 page with four rows and three columns: r = 540, s = 420.
const SheetGeometry kTallerPage = ComputeSheetGeometry(4800, 6600, 4, 3);

// The pen is set once before both brackets. The brackets stand at -540 and +540 about the given
// origin.
TEST(BracketsTest, AnswerBracketsUnderTheRim) {
  EXPECT_THAT(
      RecordDrawing([](Canvas& c) {
        DrawAnswerBrackets(c, kTallerPage, {0, 0});
      }),
      ElementsAre("pen-width 6",  //
                  "moveto -540 563", "lineto -558 604", "lineto -567 645", "lineto -567 686",
                  "lineto -558 727", "lineto -540 768", "moveto 540 563", "lineto 558 604",
                  "lineto 567 645", "lineto 567 686", "lineto 558 727", "lineto 540 768"));
}

// The picture is stretched into its box first. Then come a left bracket bowing left at 2490 and a
// right one bowing right at 4539.
TEST(BracketsTest, NameHeader) {
  const Graphic* name = test::TestPictures().sheet().name;
  EXPECT_THAT(
      RecordDrawing([&](Canvas& c) { DrawNameHeader(c, kTallerPage, name); }),
      ElementsAre("stretchdraw 1887 171 2400 342 name",  //
                  "moveto 2490 171", "lineto 2472 212", "lineto 2463 253", "lineto 2463 294",
                  "lineto 2472 335", "lineto 2490 376", "moveto 4539 171", "lineto 4557 212",
                  "lineto 4566 253", "lineto 4566 294", "lineto 4557 335", "lineto 4539 376"));
}

// A null picture still produces the stretchdraw record, with an empty name, followed by the twelve
// bracket points.
TEST(BracketsTest, NameHeaderWithoutAPictureSkipsNothingElse) {
  const std::vector<std::string> lines =
      RecordDrawing([](Canvas& c) { DrawNameHeader(c, kTallerPage, nullptr); });
  EXPECT_EQ(lines[0], "stretchdraw 1887 171 2400 342 ");
  EXPECT_EQ(lines.size(), 13u);
}

// A radius of 0 gives a straight run of five steps of 4. A step of 0 puts all six points on the
// origin.
TEST(BracketsTest, GlyphFlattensAndCollapsesForSmallSteps) {
  EXPECT_THAT(RecordDrawing([](Canvas& c) {
                DrawBracketGlyph(c, {10, 10}, BracketSide::kLeft, 0, 4);
              }),
              ElementsAre("moveto 10 10", "lineto 10 14", "lineto 10 18", "lineto 10 22",
                          "lineto 10 26", "lineto 10 30"));
  for (const std::string& line : RecordDrawing([](Canvas& c) {
         DrawBracketGlyph(c, {10, 10}, BracketSide::kRight, 0, 0);
       })) {
    EXPECT_THAT(line, ::testing::EndsWith(" 10 10"));
  }
}

// With a negative radius the glyph runs upward and bows the other way.
TEST(BracketsTest, NegativeStepsTurnTheGlyphOver) {
  // A radius of -37 turns the left offsets into +74 and +111. A step of -171 walks y up to -855.
  EXPECT_THAT(RecordDrawing([](Canvas& c) {
                DrawBracketGlyph(c, {0, 0}, BracketSide::kLeft, -37, -171);
              }),
              ElementsAre("moveto 0 0", "lineto 74 -171", "lineto 111 -342", "lineto 111 -513",
                          "lineto 74 -684", "lineto 0 -855"));
}

}  // namespace
}  // namespace quorrin
