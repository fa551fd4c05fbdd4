/*
 * Tests EncodeReprintCode, which turns a SheetRecipe into a hyphen-grouped code, and
 * DecodeReprintCode, which turns a code back into a recipe or throws Error. Parameterized recipes
 * push each field to an edge and must come back equal and code-shaped. Other tests walk every
 * lesson choice, check how short the default code is and how forgivingly it is typed, and show
 * that typing slips, malformed codes with their messages, and recipes outside the code's ranges
 * are refused. They also check that distinct seeds give distinct codes.
 */
#include "worksheet/reprint_code.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using ::testing::HasSubstr;
// Every decode in these tests goes through this wrapper, so a refused code reaches the test as the
// Error that the EXPECT_THROW checks catch.
SheetRecipe Decoded(const std::string& code) { return DecodeReprintCode(code); }

// A code's shape: a group of four, then groups of one to four, joined by
// hyphens, in digits 2 to 9 and capitals other than I and O. Checked by hand:
// the Windows build's GoogleTest has only simple regular expressions.
bool IsCodeShaped(const std::string& code) {
  static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  // One counter per group, starting with the first; each hyphen opens a new one. "ABCD-EF" gives
  // {4, 2}, a leading hyphen leaves a first group of 0, and a doubled or trailing hyphen leaves an
  // empty group, so all of these fail below.
  std::vector<size_t> groups{0};
  for (const char c : code) {
    if (c == '-') {
      groups.push_back(0);
    } else if (kAlphabet.find(c) == std::string_view::npos) {
      return false;
    } else {
      ++groups.back();
    }
  }
  // At least one hyphen is required, so a code typed without hyphens is not code-shaped here even
  // though it still decodes.
  if (groups.size() < 2 || groups.front() != 4) return false;
  for (size_t i = 1; i < groups.size(); ++i) {
    // "XXXX-XXXX-XXX" gives {4, 4, 3} and passes; a group of five or an empty group fails.
    if (groups[i] < 1 || groups[i] > 4) return false;
  }
  return true;
}

// The name labels each instance through the lambda that ends the instantiation.
struct RecipeCase {
  const char* name;
  SheetRecipe recipe;
};

class RoundTrip : public ::testing::TestWithParam<RecipeCase> {};

// The code is streamed on failure, so a bad shape or a wrong decode shows the offending code.
TEST_P(RoundTrip, TheCodeGivesTheRecipeBack) {
  const SheetRecipe& recipe = GetParam().recipe;
  const std::string code = EncodeReprintCode(recipe);
  EXPECT_TRUE(IsCodeShaped(code)) << code;
  EXPECT_EQ(Decoded(code), recipe) << code;
}

// Starts from a recipe that has only its seed set, then applies one change. The captureless
// lambdas below convert to this function pointer.
SheetRecipe With(void (*change)(SheetRecipe&)) {
  SheetRecipe recipe{.seed = 0x9E3779B9u};
  change(recipe);
  return recipe;
}

// "window" keeps every default, including the seed. The others reach the ends: all seed bits, mode
// -1 and 0, a single clock, a 1 x 10000 grid, dpi 1 and 2400, and an explicit page size.
INSTANTIATE_TEST_SUITE_P(
    Recipes, RoundTrip,
    ::testing::Values(RecipeCase{"window", {}},
                      RecipeCase{"all_seed_bits",
                                 With([](SheetRecipe& r) { r.seed = 0xFFFFFFFFu; })},
                      RecipeCase{"no_mode", With([](SheetRecipe& r) { r.mode = -1; })},
                      RecipeCase{"mode_0", With([](SheetRecipe& r) { r.mode = 0; })},
                      RecipeCase{"one_clock", With([](SheetRecipe& r) { r.rows = r.cols = 1; })},
                      RecipeCase{"largest_grid", With([](SheetRecipe& r) {
                                   r.rows = 1;
                                   r.cols = 10000;
                                 })},
                      RecipeCase{"b4_landscape", With([](SheetRecipe& r) {
                                   r.paper = PaperSize::kB4;
                                   r.landscape = true;
                                 })},
                      RecipeCase{"letter_300dpi", With([](SheetRecipe& r) {
                                   r.paper = PaperSize::kLetter;
                                   r.dpi = 300;
                                 })},
                      RecipeCase{"dpi_1", With([](SheetRecipe& r) { r.dpi = 1; })},
                      RecipeCase{"dpi_2400", With([](SheetRecipe& r) { r.dpi = 2400; })},
                      RecipeCase{"page_outright", With([](SheetRecipe& r) {
                                   r.page_width = 4800;
                                   r.page_height = 6600;
                                 })},
                      RecipeCase{"huge_page", With([](SheetRecipe& r) {
                                   // INT32_MAX must come back exactly, so the code carries the
                                   // width's full 31 bits.
                                   r.page_width = INT32_MAX;
                                   r.page_height = 1;
                                 })},
                      RecipeCase{"lesson", With([](SheetRecipe& r) {
                                   r.lesson.answers = true;
                                   r.lesson.draw_hands = true;
                                   r.lesson.answer_style = AnswerStyle::kDigits;
                                   // Every lesson field here is moved away from its default, so a
                                   // field the code drops would make the recipes unequal.
                                   r.lesson.face = {.minute_ring = true,
                                                    .hand_colours = true,
                                                    .numerals = NumeralSet::kNone,
                                                    .hands = HandSet::kMinute};
                                   r.lesson.tricky = 100;
                                 })}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Every value of every choice the lesson table lists comes back, whatever
// choices join the table later.
TEST(ReprintCode, CarriesEveryValueOfEveryLessonChoice) {
  // The words tried depend on the option's kind. A switch tries false and true, a word option
  // tries each listed word, and a number tries every integer from minimum to maximum inclusive.
  // Any other kind tries only its two ends.
  for (const LessonOption& option : LessonOptions()) {
    std::vector<std::string> words;
    switch (option.kind) {
      case LessonOption::Kind::kSwitch:
        words = {"false", "true"};
        break;
      case LessonOption::Kind::kWord:
        words.assign(option.words.begin(), option.words.end());
        break;
      case LessonOption::Kind::kNumber:
        for (int32_t n = option.minimum; n <= option.maximum; ++n)
          words.push_back(std::to_string(n));
        break;
      default:
        words = {std::to_string(option.minimum), std::to_string(option.maximum)};
        break;
    }
    for (const std::string& word : words) {
      // Each word starts from a fresh recipe with answers on. A word that SetLessonChoice refuses
      // with Error is skipped, not counted as a failure.
      SheetRecipe recipe{.seed = 77};
      recipe.lesson.answers = true;
      try {
        SetLessonChoice(recipe.lesson, option.name, word);
      } catch (const Error&) {
        continue;  // a value that needs another choice first
      }
      // After one round trip, the option must read back as the same word and the whole recipe must
      // compare equal, so no other field may drift.
      const SheetRecipe back = Decoded(EncodeReprintCode(recipe));
      EXPECT_EQ(LessonChoiceWord(back.lesson, option.name), word) << option.name;
      EXPECT_EQ(back, recipe) << option.name << " " << word;
    }
  }
}

// The default sheet with answers and the all-ones seed must fit in 13 characters, two of them
// hyphens, which leaves 11 code characters.
TEST(ReprintCode, IsShortForTheWindowsSheetWithItsKey) {
  SheetRecipe recipe{.seed = 0xFFFFFFFFu};
  recipe.lesson.answers = true;
  const std::string code = EncodeReprintCode(recipe);
  EXPECT_LE(code.size(), 13u) << code;  // XXXX-XXXX-XXX
}

// Decoding must ignore case, accept spaces in place of hyphens, and accept no separators at all.
TEST(ReprintCode, ReadsSmallLettersSpacesAndNoDashes) {
  SheetRecipe recipe{.seed = 123456789};
  std::string code = EncodeReprintCode(recipe);
  std::string typed;
  for (char c : code) {
    if (c == '-') {
      typed += ' ';
    } else {
      // The cast to unsigned char keeps std::tolower defined for any char value.
      typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  EXPECT_EQ(Decoded(typed), recipe);
  std::erase(code, '-');
  EXPECT_EQ(Decoded(code), recipe);
}

// Every code of a few recipes with each character changed to each other
// one, and with each two neighbours that differ swapped: none is taken for
// a sheet.
TEST(ReprintCode, RefusesEverySubstitutionAndEverySwapOfNeighbours) {
  // Four recipes: the default, seed 1, a large seed with a 7 x 9 grid, and a lesson recipe with an
  // unusual page size.
  std::vector<SheetRecipe> recipes = {{}, {.seed = 1}, {.seed = 0xDEADBEEFu, .rows = 7, .cols = 9}};
  recipes.push_back(With([](SheetRecipe& r) {
    r.lesson.answers = true;
    r.lesson.tricky = 37;
    r.page_width = 1234;
    r.page_height = 98765;
  }));
  int tried = 0;
  for (const SheetRecipe& recipe : recipes) {
    std::string code = EncodeReprintCode(recipe);
    // With the hyphens removed, every index is a code character, and each one is replaced in turn
    // by each of the other alphabet characters.
    std::erase(code, '-');
    for (size_t i = 0; i < code.size(); ++i) {
      for (char other : kCodeAlphabet) {
        if (other == code[i]) continue;
        std::string typo = code;
        typo[i] = other;
        ++tried;
        EXPECT_THROW(Decoded(typo), Error) << code << " -> " << typo;
      }
      // Equal neighbours are skipped because swapping them gives back the same code.
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        ++tried;
        EXPECT_THROW(Decoded(swapped), Error) << code << " -> " << swapped;
      }
    }
  }
  // The floor makes sure the loops really ran and did not pass over empty codes.
  EXPECT_GT(tried, 1000);
}

TEST(ReprintCode, RefusesMostDroppedAndDoubledCharacters) {
  int refused = 0;
  int tried = 0;
  for (uint32_t seed = 0; seed < 50; ++seed) {
    std::string code = EncodeReprintCode({.seed = seed * 0x01000193u});
    std::erase(code, '-');
    for (size_t i = 0; i < code.size(); ++i) {
      for (const std::string& slip :
           {code.substr(0, i) + code.substr(i + 1), code.substr(0, i + 1) + code.substr(i)}) {
        ++tried;
        try {
          Decoded(slip);
        } catch (const Error&) {
          ++refused;
        }
      }
    }
  }
  // Two check characters let through one slip in 1024 at most, less the
  // ones whose contents then make no sheet.
  EXPECT_GE(refused, tried - tried / 512 - 1);
}

// says only needs to appear somewhere in the message, so the wording around it can change.
struct BadCode {
  const char* code;
  const char* says;
};

class BadCodes : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadCodes, AreRefusedSayingWhy) {
  EXPECT_THAT(test::MessageOf([&] { Decoded(GetParam().code); }), HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BadCodes,
    ::testing::Values(BadCode{"", "a reprint code is needed"},
                      BadCode{"  - ", "a reprint code is needed"},
                      BadCode{"ABCD-EF0H-JKLM", "codes have no 0, 1, I or O"},
                      BadCode{"ABCD-EFOH-JKLM", "codes have no 0, 1, I or O"},
                      BadCode{"ABCD-EF1H-JKLM", "codes have no 0, 1, I or O"},
                      BadCode{"ABCD-EFIH-JKLM", "codes have no 0, 1, I or O"},
                      BadCode{"ABCD_EFGH", "digits 2 to 9 and capital letters"},
                      BadCode{"ABCDあ", "digits 2 to 9 and capital letters"},
                      BadCode{"ABCD-EF", "too short"},
                      BadCode{"ABCD-EFGH-JKLM-NPQR", "mistyped, missing or swapped"}));

// Together with the round-trip cases, these bound the ranges. Mode runs from -1 to 5, dpi is at
// most 2400, and 101 x 100 is refused while 1 x 10000 is kept.
TEST(ReprintCode, RefusesRecipesNoCodeHolds) {
  EXPECT_THROW(EncodeReprintCode({.rows = 0}), Error);
  EXPECT_THROW(EncodeReprintCode({.rows = 101, .cols = 100}), Error);
  EXPECT_THROW(EncodeReprintCode({.mode = 6}), Error);
  EXPECT_THROW(EncodeReprintCode({.mode = -2}), Error);
  EXPECT_THROW(EncodeReprintCode({.dpi = 2401}), Error);
  // A zero width is refused even though a height of 1 is accepted.
  EXPECT_THROW(EncodeReprintCode({.page_width = 0, .page_height = 5}), Error);
}

// The set drops duplicates, so 2000 entries means no two of the 2000 seeds share a code.
TEST(ReprintCode, DifferentSeedsGiveDifferentCodes) {
  std::set<std::string> codes;
  for (uint32_t seed = 0; seed < 2000; ++seed) codes.insert(EncodeReprintCode({.seed = seed}));
  EXPECT_EQ(codes.size(), 2000u);
}

}  // namespace
}  // namespace quorrin
