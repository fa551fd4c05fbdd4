// The window classes' rules that need no toolkit: stepping a spin edit's
// text, which typed characters it takes, and the design's pictures.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/picture_loader.h"
#include "platform/ui/spin_text.h"
#include "platform/ui/stored_picture.h"

namespace quorrin {
namespace {

TEST(SteppedTextTest, StepsFromWhatTheTextReads) {
  const struct {
    const char* text;
    int32_t delta;
    int32_t min_value;
    int32_t max_value;
    const char* stepped;
  } cases[] = {
      {"1", -1, 0, 0, "0"},
      {"0", -1, 0, 0, "-1"},
      {"", +1, 0, 0, "1"},      // empty reads 0
      {"abc", -1, 0, 0, "-1"},  // so does anything else
      {" 7", +1, 0, 0, "8"},
      {"$A", +1, 0, 0, "11"},  // hex in, decimal out
      {"2147483647", +1, 0, 0, "-2147483648"},
      {"-2147483648", -1, 0, 0, "2147483647"},
      {"5", +1, 1, 5, "5"},  // bounds hold a step in
      {"x", -1, 1, 5, "1"},  // and unreadable text reads as the minimum
      {"2147483647", +1, -10, 2147483647, "2147483647"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SteppedText(c.text, c.delta, c.min_value, c.max_value), c.stepped)
        << '"' << c.text << "\" " << c.delta;
  }
}

TEST(AcceptsTypedCharacterTest, DigitsSignsSeparatorAndEditingKeysOnly) {
  for (char32_t c : {U'0', U'5', U'9', U'+', U'-', U'.', U'\b', U'\x16', U'\x7F'}) {
    EXPECT_TRUE(AcceptsTypedCharacter(c, U'.')) << static_cast<uint32_t>(c);
  }
  for (char32_t c : {U' ', U'a', U'Z', U'$', U',', U'\r', U'\n', U'１', U'あ', U'＋'}) {
    EXPECT_FALSE(AcceptsTypedCharacter(c, U'.')) << static_cast<uint32_t>(c);
  }
  EXPECT_TRUE(AcceptsTypedCharacter(U',', U','));
  EXPECT_FALSE(AcceptsTypedCharacter(U'.', U','));
}

// Text that arrives at once, as an input method commits it: kept in order,
// what a key would refuse dropped, characters beyond 16 bits whole.
TEST(AcceptedTypedTextTest, KeepsWhatTypingTakesInOrder) {
  const struct {
    std::u32string_view text;
    char32_t separator;
    bool accepts_all;
    std::u32string_view kept;
  } cases[] = {
      {U"", U'.', true, U""},               // nothing to refuse
      {U"-12.5", U'.', true, U"-12.5"},     // a number whole
      {U"１２", U'.', false, U""},          // full-width digits are not digits here
      {U"1あ2", U'.', false, U"12"},        // kana between digits
      {U"3\U0001F600", U'.', false, U"3"},  // beyond 16 bits, dropped whole
      {U"1,5", U',', true, U"1,5"},         // the locale's separator
      {U"1.5", U',', false, U"15"},         // and not another
      {U"7\r", U'.', false, U"7"},          // Enter is the edit's own key
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptsTypedText(c.text, c.separator), c.accepts_all) << c.text.size();
    EXPECT_EQ(AcceptedTypedText(c.text, c.separator), c.kept) << c.text.size();
  }
}

TEST(LoadStoredPictureTest, AKindNobodyRegisteredGivesAnEmptyPicture) {
  const PictureLoader bitmaps_only;
  EXPECT_EQ(LoadStoredPicture(kJpegKind, "name.jpg", bitmaps_only), nullptr);
  EXPECT_EQ(LoadStoredPicture("TMetafile", "numeral-1.bmp", bitmaps_only), nullptr);
  EXPECT_EQ(LoadStoredPicture("", "numeral-1.bmp", bitmaps_only), nullptr);
  const auto numeral = LoadStoredPicture(kBitmapKind, "numeral-1.bmp", bitmaps_only);
  ASSERT_NE(numeral, nullptr);
  EXPECT_GT(numeral->Width(), 0);
}

TEST(LoadStoredPictureTest, AFileThatWasNotBuiltInIsNamed) {
  try {
    LoadStoredPicture(kBitmapKind, "numeral-13.bmp", PictureLoader());
    ADD_FAILURE() << "no failure";
  } catch (const PictureError& error) {
    EXPECT_STREQ(error.what(), "no embedded file numeral-13.bmp");
  }
}

}  // namespace
}  // namespace quorrin
