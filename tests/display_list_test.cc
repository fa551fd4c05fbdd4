#include "platform/display_list.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

TEST(DisplayListTest, TextFormRoundTrips) {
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
      "end-doc\n";
  const auto& pictures = test::TestPictures();
  const DisplayList list = ParseDisplayList(text + "time 1 3 30\n", pictures.finder());
  EXPECT_EQ(FormatDisplayList(list, pictures.namer()), text);
}

TEST(DisplayListTest, MalformedRecordsAreErrors) {
  for (const char* bad : {"lineto 1\n", "polygon 1 2 3\n", "pen-width x\n", "pen-color red\n",
                          "flood 1 2\n", "moveto 1 99999999999\n"}) {
    EXPECT_THROW(ParseDisplayList(bad, test::TestPictures().finder()), Error) << bad;
  }
}

}  // namespace
}  // namespace quorrin
