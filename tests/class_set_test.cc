/*
 * Checks the class set: per-child seeds spread widely, one sheet of times for each seed, and the
 * sheets printed before the keys. It also checks name widths and fitting, and reading a class list
 * from text. SheetTimesFrom must give, without printing, the times a printed sheet shows, so seeds
 * can be checked in bulk. Pages and Texts take a recording apart into pages, and each page into
 * the strings its text records write.
 */
#include "worksheet/class_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

#include "platform/errors.h"
#include "platform/recording_printer.h"
#include "tests/test_support.h"
#include "worksheet/answer_text.h"
#include "worksheet/brackets.h"
#include "worksheet/lesson_sheets.h"

namespace quorrin {
namespace {

using test::Lines;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The time mode is fixed: every call of time_mode returns mode.
WorksheetSettings Grid(int32_t rows, int32_t cols, int32_t mode) {
  return {rows, cols, [mode] { return mode; }};
}

// The pages of a recording, each its lines from begin-doc to end-doc.
std::vector<std::vector<std::string>> Pages(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> pages;
  for (const std::string& line : lines) {
    // Expects the recording to begin with begin-doc, since every line is appended to the page that
    // one opened.
    if (line == "begin-doc") pages.emplace_back();
    pages.back().push_back(line);
  }
  return pages;
}

std::vector<std::string> Texts(const std::vector<std::string>& page) {
  std::vector<std::string> texts;
  for (const std::string& line : page) {
    // Skips the verb and both coordinates, so "text 500 -600 a b" gives "a b" with its inner space
    // kept.
    if (line.starts_with("text "))
      texts.push_back(line.substr(line.find(' ', line.find(' ', 5) + 1) + 1));
  }
  return texts;
}

TEST(ChildSeed, NeighboursAndTriesAreFarApart) {
  std::set<uint32_t> seeds;
  for (uint32_t child = 0; child < 40; ++child) {
    for (uint32_t attempt = 0; attempt < 3; ++attempt) {
      seeds.insert(ChildSeed(2026, child, attempt));
    }
    // Not a run S, S + 1, ...: two neighbours differ in about half their bits.
    const uint32_t apart = ChildSeed(2026, child, 0) ^ ChildSeed(2026, child + 1, 0);
    // At least 6 of 32 bits must differ between neighbouring children's first seeds.
    EXPECT_GE(std::popcount(apart), 6) << child;
  }
  // 40 children times 3 attempts give 120 seeds, all distinct.
  EXPECT_EQ(seeds.size(), 120u);
  // The class seed moves every child's seed.
  EXPECT_NE(ChildSeed(2026, 0, 0), ChildSeed(2027, 0, 0));
  EXPECT_EQ(ChildSeed(2026, 5, 0), ChildSeed(2026, 5, 0));
}

TEST(SheetTimesFrom, AreTheTimesTheSheetShows) {
  for (const int32_t mode : {0, 3, 5, -1}) {
    const WorksheetSettings grid = Grid(4, 3, mode);
    LessonPlan plan;
    // Mode 5 is run with a plan of 40 tricky problems; the other modes with none.
    plan.tricky = mode == 5 ? 40 : 0;
    RecordingPrinter printer(4760, 6814);
    ProblemTimes times(SpreadFrom(99));
    // Printing with SpreadFrom(99) must show exactly the times SheetTimesFrom(99) computes without
    // a printer.
    EXPECT_EQ(PrintLessonSheet(printer, grid, test::TestPictures().sheet(), times, plan),
              SheetTimesFrom(99, grid, plan))
        << mode;
  }
}

TEST(ClassSeeds, NoTwoSheetsOfAClassAreAlike) {
  struct Case {
    int32_t rows, cols, mode, children;
  };
  for (const Case c : {Case{4, 3, 5, 200}, Case{1, 1, 3, 35}, Case{1, 2, 0, 35}}) {
    const WorksheetSettings grid = Grid(c.rows, c.cols, c.mode);
    const std::vector<uint32_t> seeds = ClassSeeds(7, c.children, grid, {});
    ASSERT_EQ(seeds.size(), static_cast<size_t>(c.children));
    std::set<std::vector<int32_t>> sheets;
    for (const uint32_t seed : seeds) {
      std::vector<int32_t> codes;
      // Each sheet is keyed by its times as minutes, hour * 60 + minute, in grid order.
      for (const ProblemTime time : SheetTimesFrom(seed, grid, {})) {
        codes.push_back(time.hour * 60 + time.minute);
      }
      sheets.insert(codes);
    }
    // One clock in ten-minute steps has 72 times, more than 35 children.
    EXPECT_EQ(sheets.size(), seeds.size()) << c.rows << "x" << c.cols << " mode " << c.mode;
  }
}

TEST(ClassSeeds, ASmallGridRepeatsOnlyOnceItHasNoOtherSheet) {
  // One clock on the hour: eleven sheets (twelve o'clock sharp is refused
  // on fresh recent times), then repeats.
  const WorksheetSettings grid = Grid(1, 1, 0);
  const std::vector<uint32_t> seeds = ClassSeeds(3, 20, grid, {});
  std::set<int32_t> hours;
  // The first eleven sheets give eleven different hours, so none repeats before the grid runs out.
  for (size_t i = 0; i < 11; ++i) hours.insert(SheetTimesFrom(seeds[i], grid, {})[0].hour);
  EXPECT_EQ(hours.size(), 11u);
}

TEST(ClassSeeds, NeighboursShareATimeAtAPlaceAsOftenAsStrangers) {
  // Sheets side by side in a list against sheets of two unrelated classes:
  // over 100 classes of 35 the shares agree within a few standard errors.
  const WorksheetSettings grid = Grid(4, 3, 3);
  int64_t neighbours = 0;
  int64_t strangers = 0;
  int64_t places = 0;
  for (uint32_t c = 0; c < 100; ++c) {
    const std::vector<uint32_t> seeds = ClassSeeds(c, 35, grid, {});
    const std::vector<uint32_t> others = ClassSeeds(c + 1000, 35, grid, {});
    for (size_t i = 0; i + 1 < seeds.size(); ++i) {
      const auto a = SheetTimesFrom(seeds[i], grid, {});
      const auto b = SheetTimesFrom(seeds[i + 1], grid, {});
      const auto x = SheetTimesFrom(others[i], grid, {});
      for (size_t k = 0; k < a.size(); ++k) {
        neighbours += a[k] == b[k];
        strangers += a[k] == x[k];
        ++places;
      }
    }
  }
  // 72 times: chance is about 1 in 72, some 570 of 40,800 places.
  const double chance = static_cast<double>(places) / 72;
  // chance is 40800 / 72, about 567, and its square root is about 23.8. Each count must therefore
  // fall within about 95 of it.
  EXPECT_NEAR(static_cast<double>(neighbours), chance, 4 * std::sqrt(chance));
  EXPECT_NEAR(static_cast<double>(strangers), chance, 4 * std::sqrt(chance));
}

TEST(PrintClassSet, EverySheetThenEveryKeyEachWithItsNameAndCode) {
  RecordingPrinter printer(4760, 6814);
  const WorksheetSettings grid = Grid(2, 2, 5);
  LessonPlan plan;
  plan.answers = true;
  const std::vector<ClassSheet> sheets = {
      {.seed = 11, .name = "あおい", .reprint_code = "AAAA-BBBB"},
      {.seed = 22, .name = "Bob Smith", .reprint_code = "CCCC-DDDD"},
      {.seed = 33, .name = "", .reprint_code = "EEEE-FFFF"}};
  // Three children with answers: three sheets, then three keys in the same order.
  PrintClassSet(printer, grid, test::TestPictures().sheet(), plan, sheets);
  const auto pages = Pages(Lines(printer.Take()));
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_THAT(Texts(pages[0]), ElementsAre("あおい"));
  EXPECT_THAT(Texts(pages[1]), ElementsAre("Bob Smith"));
  EXPECT_TRUE(Texts(pages[2]).empty());
  // A key's last text is its child's reprint code.
  EXPECT_THAT(Texts(pages[3]).back(), "再印刷 AAAA-BBBB");
  EXPECT_THAT(Texts(pages[3]), ::testing::Contains("こたえ　あおい"));
  EXPECT_THAT(Texts(pages[4]).back(), "再印刷 CCCC-DDDD");
  EXPECT_THAT(Texts(pages[5]), ::testing::Contains("こたえ"));

  // Each sheet and key is the one its seed alone gives, the class around
  // it left out.
  for (size_t i = 0; i < sheets.size(); ++i) {
    RecordingPrinter alone(4760, 6814);
    // Prints one child alone as a one-element span. Its sheet and key must equal that child's
    // pages from the full set.
    PrintClassSet(alone, grid, test::TestPictures().sheet(), plan, {&sheets[i], 1});
    const auto again = Pages(Lines(alone.Take()));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], pages[i]) << i;
    EXPECT_EQ(again[1], pages[3 + i]) << i;
  }
}

TEST(PrintClassSet, WithoutKeysPrintsTheSheetsAloneAndNeedsClocks) {
  RecordingPrinter printer(4760, 6814);
  const std::vector<ClassSheet> sheets(3);
  PrintClassSet(printer, Grid(4, 3, 5), test::TestPictures().sheet(), {}, sheets);
  EXPECT_EQ(Pages(Lines(printer.Take())).size(), 3u);
  EXPECT_THAT(test::MessageOf([&] {
                PrintClassSet(printer, Grid(0, 3, 5), test::TestPictures().sheet(), {}, sheets);
              }),
              HasSubstr("at least one clock"));
  // The refused call completed no job, so the count stays at the first call's three sheets.
  EXPECT_EQ(printer.completed_jobs(), 3);
}

struct WidthCase {
  const char* text;
  int32_t half_ems;
};

// Wide characters count two half-ems and narrow ones one. Half-width katakana counts as narrow,
// and the space in 山田 花子 makes 4 * 2 + 1 = 9. The joined sequence counts 6 and the emoji-style
// heart counts 2.
TEST(HalfEms, CountWideAndNarrowCharactersAndJoinersNot) {
  for (const WidthCase c : {WidthCase{"", 0}, WidthCase{"Bob Smith", 9}, WidthCase{"たろう", 6},
                            WidthCase{"山田 花子", 9}, WidthCase{"ｱｲｳ", 3},
                            WidthCase{"\xF0\x9F\x98\x80", 2},  // grinning face
                            // family: man, woman, girl, joined
                            WidthCase{"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                      "\xF0\x9F\x91\xA7",
                                      6},
                            WidthCase{"\xE2\x9D\xA4\xEF\xB8\x8F", 2}}) {  // heart, emoji style
    EXPECT_EQ(HalfEms(c.text), c.half_ems) << c.text;
  }
}

TEST(FittedHeight, KeepsShortNamesAtTheTimesSizeAndShrinksLongOnes) {
  // A name that fits keeps the full height: 3 wide characters are 6 half-ems, well inside 1000.
  EXPECT_EQ(FittedHeight("たろう", 1000, 160), 160);
  // 1000 spread over 16 ems is 62.5, rounded down to 62.
  EXPECT_EQ(FittedHeight("じゅげむじゅげむごこうのすりきれ", 1000, 160), 62);  // 16 ems
  // 5000 half-ems would round to 0; the height never goes below 1.
  EXPECT_EQ(FittedHeight(std::string(5000, 'a'), 1000, 160), 1);
  EXPECT_EQ(FittedHeight("", 1000, 160), 160);
}

TEST(PrintClassSet, ALongNameStaysBetweenTheBrackets) {
  RecordingPrinter printer(4760, 6814);
  const std::string name = "寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末";
  const std::vector<ClassSheet> sheets = {{.seed = 1, .name = name}};
  PrintClassSet(printer, Grid(4, 3, 5), test::TestPictures().sheet(), {}, sheets);
  const auto page = Pages(Lines(printer.Take()))[0];
  const SheetGeometry g = ComputeSheetGeometry(4760, 6814, 4, 3);
  int32_t height = 0;
  for (const std::string& line : page) {
    // Keeps the height of the last font record on the page.
    if (line.starts_with("font ")) height = std::stoi(line.substr(line.rfind(' ') + 1));
  }
  const NameHeaderBox box = NameHeaderBoxOf(g);
  EXPECT_LT(height, AnswerFontHeight(g));
  // Half-ems times height over two is the name's printed width, and it must fit inside the header
  // box.
  EXPECT_LE(int64_t{height} * HalfEms(name) / 2, box.right - box.left);
}

struct ListCase {
  const char* name;
  std::string text;
  std::vector<std::string> names;
};

class ClassLists : public ::testing::TestWithParam<ListCase> {};

// Each case lists the names ReadClassList must return, in order.
TEST_P(ClassLists, GiveTheirNames) { EXPECT_EQ(ReadClassList(GetParam().text), GetParam().names); }

// The cases are named by their name field. Between them they cover: a leading byte-order mark and
// CRLF endings dropped, lines of only spaces, tabs or U+3000 skipped, each line trimmed at its
// ends, and inner spaces kept.
INSTANTIATE_TEST_SUITE_P(
    Lists, ClassLists,
    ::testing::Values(
        ListCase{"plain", "あおい\nたろう\n", {"あおい", "たろう"}},
        ListCase{"no_last_newline", "あおい\nたろう", {"あおい", "たろう"}},
        ListCase{"windows_lines_and_mark",
                 "\xEF\xBB\xBF"
                 "あおい\r\nたろう\r\n",
                 {"あおい", "たろう"}},
        ListCase{"blank_lines", "\n\nあおい\n  \n\t\n\u3000\nたろう\n\n", {"あおい", "たろう"}},
        ListCase{"spaces_inside_kept",
                 "  山田 花子 \n\u3000佐藤\u3000一郎\u3000\n",
                 {"山田 花子", "佐藤\u3000一郎"}},
        ListCase{"emoji", "\xF0\x9F\x8C\xB8 さくら\n", {"\xF0\x9F\x8C\xB8 さくら"}},
        ListCase{"empty", "", {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// For a message about one name: its line as the teacher's editor counts
// them, blank lines too.
TEST(ReadClassList, EachNameWithItsLine) {
  const std::vector<ClassListName> names = ReadClassListLines(
      "\xEF\xBB\xBF"
      "あおい\r\n\r\n  \n 山田 花子 \n");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].name, "あおい");
  EXPECT_EQ(names[0].line, 1);
  EXPECT_EQ(names[1].name, "山田 花子");
  EXPECT_EQ(names[1].line, 4);
}

TEST(ReadClassList, RefusesWhatIsNoNameNamingItsLine) {
  // A byte that is no UTF-8, a control character and broken sequences are each refused, and the
  // message names the offending line.
  EXPECT_THAT(test::MessageOf([] { ReadClassList("あおい\n\nB\xFFob\n"); }), HasSubstr("line 3"));
  EXPECT_THAT(test::MessageOf([] {
                ReadClassList(
                    "a\x01"
                    "b\n");
              }),
              HasSubstr("line 1"));
  EXPECT_THAT(test::MessageOf([] { ReadClassList("\xE3\x81\n"); }), HasSubstr("line 1"));
  EXPECT_THAT(test::MessageOf([] { ReadClassList("\xED\xA0\x80\n"); }), HasSubstr("line 1"));
  std::string many;
  for (int i = 0; i < kMaxClassSize; ++i) many += "x\n";
  // Exactly kMaxClassSize names are accepted; one more is refused with a message giving the limit.
  EXPECT_EQ(ReadClassList(many).size(), static_cast<size_t>(kMaxClassSize));
  EXPECT_THAT(test::MessageOf([&] { ReadClassList(many + "y\n"); }), HasSubstr("at most 1000"));
}

}  // namespace
}  // namespace quorrin
