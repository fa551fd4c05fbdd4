#include "worksheet/lesson_sheets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::Lines;
using test::LinesOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Whether a text record writes exactly `text`.
bool Writes(const std::string& record, const std::string& text) {
  return record.size() > text.size() && record.ends_with(text) &&
         record[record.size() - text.size() - 1] == ' ';
}

std::vector<std::string> WithoutWriting(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (!line.starts_with("font ") && !line.starts_with("text ")) kept.push_back(line);
  }
  return kept;
}

// One run of the sheet tool: the same printer, times and seed counter for
// every sheet, as clicks in one run of the program.
struct ToolRun {
  explicit ToolRun(int32_t rows = 4, int32_t cols = 3, int32_t mode = 5)
      : settings{rows, cols, [mode] { return mode; }} {}

  std::vector<ProblemTime> Sheet() {
    return PrintWorksheet(printer, settings, test::TestPictures().sheet(), times);
  }
  std::vector<ProblemTime> DrawHands(AnswerStyle style = AnswerStyle::kKana) {
    return PrintDrawHandsSheet(printer, settings, test::TestPictures().sheet(), times, style);
  }
  void Key(const std::vector<ProblemTime>& shown, AnswerStyle style = AnswerStyle::kKana) {
    PrintAnswerKey(printer, settings, test::TestPictures().sheet(), shown, style);
  }
  std::vector<std::string> Take() { return Lines(printer.Take()); }

  RecordingPrinter printer{4760, 6814};
  int readings = 0;
  ProblemTimes times{[this] { return static_cast<uint32_t>(1000 + readings++); }};
  WorksheetSettings settings;
};

struct KeyCase {
  const char* name;
  int32_t rows;
  int32_t cols;
  int32_t mode;
};

class AnswerKeyTest : public testing::TestWithParam<KeyCase> {};

// Three sheets with keys against three sheets alone: every sheet is the
// same, and every key is its sheet with the writing added and nothing else.
TEST_P(AnswerKeyTest, IsItsSheetWithTheTimesWrittenAndLeavesTheRunAsItWas) {
  const KeyCase& c = GetParam();
  ToolRun plain(c.rows, c.cols, c.mode);
  ToolRun keyed(c.rows, c.cols, c.mode);
  for (int sheet = 1; sheet <= 3; ++sheet) {
    const std::vector<ProblemTime> times = plain.Sheet();
    const std::vector<std::string> expected = plain.Take();

    ASSERT_EQ(keyed.Sheet(), times) << "sheet " << sheet;
    ASSERT_EQ(keyed.Take(), expected) << "sheet " << sheet;
    const int readings = keyed.readings;
    const auto recent = keyed.times.recent_time_codes();
    const PenState pen = keyed.printer.GetCanvas().pen().state();
    const BrushState brush = keyed.printer.GetCanvas().brush().state();

    keyed.Key(times);
    const std::vector<std::string> key = keyed.Take();
    EXPECT_EQ(WithoutWriting(key), expected) << "key " << sheet;
    const std::vector<std::string> texts = LinesOf(key, "text");
    ASSERT_THAT(texts, SizeIs(times.size() + 1));
    for (size_t k = 0; k < times.size(); ++k) {
      EXPECT_TRUE(Writes(texts[k], TimeText(times[k], c.mode, AnswerStyle::kKana))) << texts[k];
    }
    EXPECT_TRUE(Writes(texts.back(), "こたえ"));
    EXPECT_THAT(LinesOf(key, "font"), SizeIs(1));
    EXPECT_EQ(keyed.readings, readings) << "the key read the seed counter";
    EXPECT_EQ(keyed.times.recent_time_codes(), recent);
    EXPECT_EQ(keyed.printer.GetCanvas().pen().state().width, pen.width);
    EXPECT_EQ(keyed.printer.GetCanvas().pen().state().color, pen.color);
    EXPECT_EQ(keyed.printer.GetCanvas().brush().state().color, brush.color);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, AnswerKeyTest,
                         testing::Values(KeyCase{"Hours", 4, 3, 0}, KeyCase{"HalfHours", 4, 3, 1},
                                         KeyCase{"HoursAndHalves", 3, 5, 2},
                                         KeyCase{"TenMinutes", 2, 2, 3},
                                         KeyCase{"FiveMinutes", 5, 4, 4},
                                         KeyCase{"AnyMinute", 4, 3, 5}, KeyCase{"NoRule", 1, 1, -1},
                                         KeyCase{"NoClocks", -1, 3, 5}),
                         test::ByName());

// The default A4 page: clock 1 stands at (952, 1297) with R = 557 and
// S = 433, so its brackets run from y = 1878 down 5 x 42 pixels; the name
// space runs from x = 2472 to 4498 with its brackets' tops at y = 176.
TEST(AnswerKeyTest, WritesCentredBetweenTheBracketsAtFourFifthsOfTheirHeight) {
  ToolRun run;
  const std::vector<ProblemTime> times = run.Sheet();
  run.Take();
  run.Key(times, AnswerStyle::kDigits);
  const std::vector<std::string> key = run.Take();
  EXPECT_THAT(LinesOf(key, "font"), ElementsAre("font ＭＳ ゴシック 168"));
  const std::vector<std::string> texts = LinesOf(key, "text");
  EXPECT_TRUE(texts.front().starts_with("text 952 1983 "));
  EXPECT_TRUE(Writes(texts.front(), TimeText(times.front(), 5, AnswerStyle::kDigits)));
  EXPECT_EQ(texts.back(), "text 3485 281 こたえ");
  // The font comes before the first clock, the answer word after the name
  // picture and its brackets.
  EXPECT_EQ(key[1], "font ＭＳ ゴシック 168");
  EXPECT_EQ(key[key.size() - 2], "text 3485 281 こたえ");
}

TEST(AnswerKeyTest, FailsLikeItsSheetAndWithoutEnoughTimes) {
  ToolRun run(0, 3);
  EXPECT_THROW(run.Key({}), DivisionByZeroError);
  ToolRun short_of_times(2, 2);
  EXPECT_THROW(short_of_times.Key(std::vector<ProblemTime>(3)), Error);
  EXPECT_EQ(short_of_times.printer.cancelled_jobs(), 1);
  EXPECT_FALSE(short_of_times.printer.Printing());
}

// No hand is drawn, the times are chosen as the plain sheet chooses them,
// and the written times are the ones the sheet reports.
TEST(DrawHandsSheetTest, HasNoHandsAndWritesTheTimesItChose) {
  for (const int32_t mode : {1, 5}) {
    ToolRun plain(4, 3, mode);
    ToolRun drawn(4, 3, mode);
    const std::vector<ProblemTime> times = drawn.DrawHands(AnswerStyle::kKanji);
    EXPECT_EQ(times, plain.Sheet());
    const std::vector<std::string> lines = drawn.Take();
    EXPECT_THAT(LinesOf(lines, "polygon"), IsEmpty());
    EXPECT_THAT(LinesOf(lines, "pen-color"), IsEmpty());
    EXPECT_THAT(LinesOf(lines, "brush"), IsEmpty());
    // Per clock: the dial's pens (8, 4, 8, 6) and the brackets' 6.
    EXPECT_THAT(LinesOf(lines, "pen-width"), SizeIs(5 * times.size()));
    const std::vector<std::string> texts = LinesOf(lines, "text");
    ASSERT_THAT(texts, SizeIs(times.size()));
    for (size_t k = 0; k < times.size(); ++k) {
      EXPECT_TRUE(Writes(texts[k], TimeText(times[k], mode, AnswerStyle::kKanji)));
    }
    EXPECT_THAT(LinesOf(lines, "begin-doc"), SizeIs(1));
  }
}

// Its key is the clocks with their hands: the same page as the key of a
// plain sheet that showed the same times.
TEST(DrawHandsSheetTest, KeyIsThePlainSheetsKey) {
  ToolRun plain;
  ToolRun drawn;
  const std::vector<ProblemTime> times = plain.Sheet();
  ASSERT_EQ(drawn.DrawHands(), times);
  plain.Take();
  drawn.Take();
  plain.Key(times);
  drawn.Key(times);
  const std::vector<std::string> key = drawn.Take();
  EXPECT_EQ(key, plain.Take());
  EXPECT_THAT(LinesOf(key, "polygon"), SizeIs(24));
}

}  // namespace
}  // namespace quorrin
