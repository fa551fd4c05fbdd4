/*
 * Tests the display list's text form: ParseDisplayList reads one record a line using a picture
 * finder, FormatDisplayList writes records back using a namer, and ReplayDisplayList draws a
 * parsed list onto a Canvas.
 */
#include "platform/display_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

TEST(DisplayListTest, TextFormRoundTrips) {
  // The cases cover negative numbers, a stretchdraw with an empty picture name, a font with an
  // empty name, and text whose doubled, trailing or absent words must come back byte for byte.
  const std::string text =
      "begin-doc\n"
      "pen-width -5\n"
      "pen-color white\n"
      "brush solid white\n"
      "moveto -1 2\n"
      "lineto 3 -4\n"
      "polygon 0 0 10 0 0 10\n"
      "stretchdraw 1 2 3 4 numeral-12\n"
      "stretchdraw 1 2 3 4 \n"
      "font ＭＳ ゴシック -7\n"
      "font  12\n"
      "text -1 2 12じ30ぷん\n"
      "text 5 6  two  blanks \n"
      "text 5 6 \n"
      "end-doc\n";
  const auto& pictures = test::TestPictures();
  // The appended time record is read, but it does not appear in the formatted text.
  const DisplayList list = ParseDisplayList(text + "time 1 3 30\n", pictures.finder());
  EXPECT_EQ(FormatDisplayList(list, pictures.namer()), text);
}

TEST(DisplayListTest, MalformedRecordsAreErrors) {
  // Each case must be refused: too few numbers, an odd polygon list, an unknown colour or verb, a
  // coordinate out of range, a font without a name or size, text missing fields, or a carriage
  // return before the newline.
  for (const char* bad :
       {"lineto 1\n", "polygon 1 2 3\n", "pen-width x\n", "pen-color green\n", "flood 1 2\n",
        "moveto 1 99999999999\n", "font 12\n", "font IPAGothic\n", "font IPAGothic x\n",
        "text 1 2\n", "text 1\n", "text x 2 abc\n", "text 1 2 3じ\r\n"}) {
    EXPECT_THROW(ParseDisplayList(bad, test::TestPictures().finder()), Error) << bad;
  }
}

// The hands' colours of a lesson, and white and black, read back as
// written.
TEST(DisplayListTest, ColourWordsReadBackAsWritten) {
  const std::string text =
      "pen-color red\npen-color blue\nbrush solid red\nbrush solid white\npen-color black\n"
      "font-color blue\nfont-color black\n";
  // Parsing these colour words and formatting them again must give the same text.
  EXPECT_EQ(FormatDisplayList(ParseDisplayList(text, test::TestPictures().finder()),
                              test::TestPictures().namer()),
            text);
}

// Font and text go through the canvas front: a replayed text is written
// with the font the list set before it.
TEST(DisplayListTest, ReplaySetsTheFontBeforeTheText) {
  const DisplayList list = ParseDisplayList("font ＭＳ ゴシック 40\ntext 10 20 3じ はん\n",
                                            test::TestPictures().finder());
  // Replay issues the font record first and then the text, in that order.
  EXPECT_THAT(test::RecordDrawing([&](Canvas& c) { ReplayDisplayList(list, c); }),
              ::testing::ElementsAre("font ＭＳ ゴシック 40", "text 10 20 3じ はん"));
}

}  // namespace
}  // namespace quorrin
