// Sheets that ask for the time after, the time before and the minutes
// until, and 午前/午後: an oracle of its own, written from what a teacher
// reads on the page, over thousands of seeded items in every mode and style.
#include "worksheet/time_question.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "worksheet/hands.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/question_page.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

using test::Lines;

// Keeps each page's display list and the times its printer was told.
class AskingPrinter final : public RecordingPrinter {
 public:
  AskingPrinter() : RecordingPrinter(4760, 6814) {}
  void PagePrinted(std::span<const ClockTime> times) override {
    // Called once per printed page: the records taken so far become that page's lines, and the
    // span's times are copied into a vector the Page owns.
    pages.push_back({Lines(Take()), {times.begin(), times.end()}});
  }
  struct Page {
    std::vector<std::string> lines;
    std::vector<ClockTime> times;
  };
  std::vector<Page> pages;
};

// One clock of a page: the records from its first numeral to the next
// clock's.
std::vector<std::vector<std::string>> Clocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> clocks;
  for (const std::string& line : lines) {
    // A stretchdraw ending in numeral-4 opens a new clock; records before the first one belong to
    // no clock and are skipped.
    if (line.starts_with("stretchdraw") && line.ends_with(" numeral-4")) clocks.emplace_back();
    // The first stretchdraw ending in name ends the scan, so nothing drawn after it is counted
    // into the last clock.
    if (line.starts_with("stretchdraw") && line.ends_with(" name")) break;
    if (!clocks.empty()) clocks.back().push_back(line);
  }
  return clocks;
}

std::vector<std::string> Texts(const std::vector<std::string>& clock) {
  std::vector<std::string> texts;
  for (const std::string& line : clock) {
    if (!line.starts_with("text ")) continue;
    // A text record is text, two fields, then the words: y finds the space after the first field,
    // the next space ends the second, and the rest is kept with its spaces, so "text 120 340 9じ
    // 40ぷん" gives "9じ 40ぷん".
    const size_t y = line.find(' ', 5);
    texts.push_back(line.substr(line.find(' ', y + 1) + 1));
  }
  return texts;
}

// The words a teacher expects, written out again from the record.
std::string Counter(int32_t minutes) {
  // Only the last digit decides: 45 and 12 take ふん, while 20, 31 and 44 take ぷん.
  const int32_t last = minutes % 10;
  return last == 2 || last == 5 || last == 7 || last == 9 ? "ふん" : "ぷん";
}

std::string Duration(int32_t minutes, AnswerStyle style) {
  const bool kana = style == AnswerStyle::kKana;
  std::string text;
  // Hours are written only from 60 up, and the minutes are dropped only on an exact hour at or
  // above 60: 135 gives 2じかん15ふん, 120 gives 2じかん, and 0 gives 0ぷん.
  if (minutes >= 60) text = std::to_string(minutes / 60) + (kana ? "じかん" : "時間");
  if (minutes % 60 != 0 || minutes < 60) {
    text += std::to_string(minutes % 60) + (kana ? Counter(minutes % 60) : "分");
  }
  return text;
}

// `hour` 0 to 23 with a half of the day, else 0 to 11 (0 written 12); half
// past is はん or 半 on sheets of whole and half hours, modes 1 and 2.
std::string Clock(int32_t hour, int32_t minute, bool am_pm, AnswerStyle style, int32_t mode) {
  // With the half shown, hour 12 gives 0 and 19 gives 7, so noon reads 午後0時.
  const int32_t shown = am_pm ? hour % 12 : (hour == 0 ? 12 : hour);
  std::string text;
  if (style == AnswerStyle::kDigits) {
    text = std::to_string(shown) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
  } else {
    const bool kana = style == AnswerStyle::kKana;
    text = std::to_string(shown) + (kana ? "じ" : "時");
    if (minute == 30 && (mode == 1 || mode == 2)) {
      text += kana ? "はん" : "半";
    } else if (minute != 0) {
      text += std::to_string(minute) + (kana ? Counter(minute) : "分");
    }
  }
  if (!am_pm) return text;
  // Only kana puts a space after the half; digits share the kanji prefix, so 19:30 in digits is
  // 午後7:30.
  if (style == AnswerStyle::kKana) return (hour >= 12 ? "ごご " : "ごぜん ") + text;
  return (hour >= 12 ? "午後" : "午前") + text;
}

struct OracleCase {
  const char* name;
  int32_t mode;
  Question ask;
  AnswerStyle style;
  bool am_pm;
  std::vector<int32_t> minutes;  // empty: the mode's multiples of its step up to 60
  // Percent of items that should cross an hour; empty skips that check.
  std::optional<int32_t> cross_hour;
};

class QuestionOracleTest : public testing::TestWithParam<OracleCase> {};

// 100 sheets of 12 clocks each, with their keys, in one run.
TEST_P(QuestionOracleTest, EveryItemIsItsStartAndStepAndSaysSoOnThePage) {
  const OracleCase& c = GetParam();
  LessonPlan plan{.answers = true, .answer_style = c.style};
  plan.ask = c.ask;
  plan.minutes = c.minutes;
  plan.cross_hour = c.cross_hour;
  plan.am_pm = c.am_pm;
  AskingPrinter printer;
  // A fixed counting seed makes every run draw the same 1200 items.
  ProblemTimes times(test::CountingFrom(20261217));
  // Four by three clocks give the twelve a page that the checks below expect.
  const WorksheetSettings settings{4, 3, [&] { return c.mode; }};
  constexpr int kSheets = 100;
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    PrintLesson(printer, settings, test::TestPictures().sheet(), times, plan);
  }
  // Each PrintLesson prints a sheet and then its key, so even pages are sheets and odd ones keys.
  ASSERT_EQ(printer.pages.size(), 2u * kSheets);

  std::set<int32_t> allowed(c.minutes.begin(), c.minutes.end());
  if (allowed.empty()) {
    // Without a list, mode 3 allows steps of 10, mode 4 of 5, mode 5 of 1 and any other mode 30,
    // each up to 60: mode 4 allows 5, 10, ... 60.
    const int32_t step = c.mode == 3 ? 10 : c.mode == 4 ? 5 : c.mode == 5 ? 1 : 30;
    for (int32_t m = step; m <= 60; m += step) allowed.insert(m);
  }
  const bool kana = c.style == AnswerStyle::kKana;
  // No hour of 13 or more may stand before じ, 時 or a colon, and no count of minutes may read 60.
  const std::regex too_late(R"((^|[^0-9])(1[3-9]|[2-9][0-9])(じ|時|:))");
  const std::regex sixty(R"((^|[^0-9])60(ぷん|ふん|分))");
  int items = 0;
  int crossing = 0;
  std::map<std::string, int> pictures;
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    const auto& page = printer.pages[2 * sheet];
    const auto& key = printer.pages[2 * sheet + 1];
    const auto clocks = Clocks(page.lines);
    const auto key_clocks = Clocks(key.lines);
    ASSERT_EQ(clocks.size(), 12u);
    ASSERT_EQ(page.times.size(), 12u);
    // page.times[k] is paired with the k-th clock Clocks finds, so the printer must report times
    // in drawing order.
    for (size_t k = 0; k < 12; ++k) {
      const ClockTime& time = page.times[k];
      ASSERT_TRUE(time.ask) << "clock " << k + 1;
      const ClockAsk& ask = *time.ask;
      ++items;
      // The clock's own time in the day, from the time record and the half.
      int32_t start = time.hour * 60 + time.minute;
      if (c.am_pm) {
        ASSERT_THAT(ask.half, testing::AnyOf("am", "pm"));
        // time.hour is the face's 12-hour reading; pm lifts it by 12 hours to a time of day.
        if (ask.half == "pm") start += 12 * 60;
        EXPECT_GE(start, 6 * 60) << "before the morning";
        EXPECT_LT(start, 22 * 60) << "after the evening";
        // From 18:00 on the clock carries the moon and earlier the sun, exactly one picture per
        // clock.
        const bool evening = start >= 18 * 60;
        const std::string picture = evening ? " moon" : " sun";
        const auto drawn = std::count_if(clocks[k].begin(), clocks[k].end(), [&](const auto& l) {
          return l.starts_with("stretchdraw") && l.ends_with(picture);
        });
        EXPECT_EQ(drawn, 1) << "the part of the day's picture, clock " << k + 1;
        ++pictures[picture];
      } else {
        EXPECT_EQ(ask.half, "");
      }
      // Times wrap over a whole day when the half is shown and over 12 hours when it is not.
      const int32_t turn = (c.am_pm ? 24 : 12) * 60;
      const int32_t asked = ask.hour * 60 + ask.minute;
      EXPECT_GE(ask.hour, 0);
      EXPECT_LT(ask.hour, c.am_pm ? 24 : 12);
      EXPECT_EQ(ask.kind, c.ask == Question::kAfter    ? "after"
                          : c.ask == Question::kBefore ? "before"
                          : c.ask == Question::kUntil  ? "until"
                                                       : "read");
      bool crosses = false;
      std::string question;
      std::string answer;
      if (c.ask == Question::kRead) {
        EXPECT_EQ(ask.minutes, 0);
        EXPECT_EQ(asked, start);
        answer = Clock(ask.hour, ask.minute, c.am_pm, c.style, c.mode);
      } else {
        EXPECT_TRUE(allowed.contains(ask.minutes)) << ask.minutes;
        const int32_t sign = c.ask == Question::kBefore ? -1 : 1;
        // The double modulo keeps a negative result in range: before, from 0:10 with 20 minutes
        // and no half, gives (-10 % 720 + 720) % 720 = 710, that is 11:50.
        EXPECT_EQ(asked, ((start + sign * ask.minutes) % turn + turn) % turn)
            << "clock " << k + 1 << " at " << start << " asks " << ask.minutes;
        // Only the step's minutes past whole hours count: 9:40 after 20 gives 40 + 20 = 60 and
        // crosses, 9:40 before 45 crosses because 40 < 45, and a step of 60 or 120 never crosses.
        crosses = c.ask == Question::kBefore ? time.minute < ask.minutes % 60
                                             : time.minute + ask.minutes % 60 >= 60;
        const std::string later = Clock(ask.hour, ask.minute, c.am_pm, c.style, c.mode);
        if (c.ask == Question::kUntil) {
          question = later + (kana ? " までは なんぷん" : "までは何分");
          answer = Duration(ask.minutes, c.style);
        } else {
          const std::string word =
              c.ask == Question::kAfter ? (kana ? "あとは" : "後は") : (kana ? "まえは" : "前は");
          // Kana separates the duration from its word, 20ぷん あとは; kanji runs them together, 20分後は.
          question = Duration(ask.minutes, c.style) + (kana ? " " : "") + word;
          answer = later;
        }
      }
      crossing += crosses;
      // The sheet writes the question and leaves the brackets empty; the
      // key writes the question again and the answer after it.
      const std::vector<std::string> texts = Texts(clocks[k]);
      const std::vector<std::string> key_texts = Texts(key_clocks[k]);
      std::string joined;
      // Kana questions have spaces between words, so the page's lines are rejoined with one space;
      // kanji and digit lines are rejoined with none.
      for (const std::string& line : texts) joined += (joined.empty() || !kana ? "" : " ") + line;
      EXPECT_EQ(joined, question) << "clock " << k + 1;
      ASSERT_FALSE(key_texts.empty());
      EXPECT_EQ(std::vector<std::string>(key_texts.begin(), key_texts.end() - 1), texts);
      EXPECT_EQ(key_texts.back(), answer) << "clock " << k + 1;
      for (const std::string& text : key_texts) {
        EXPECT_FALSE(std::regex_search(text, too_late)) << text;
        EXPECT_FALSE(std::regex_search(text, sixty)) << text;
        // With the half shown, noon and midnight must read as hour 0, so any 12 before じ or 時
        // fails.
        if (c.am_pm && text.find("12") != std::string::npos) {
          EXPECT_THAT(text, testing::Not(testing::HasSubstr("12じ"))) << "noon is 午後0時";
          EXPECT_THAT(text, testing::Not(testing::HasSubstr("12時")));
        }
      }
    }
  }
  EXPECT_EQ(items, 12 * kSheets);
  // With 1200 items the share must come within 4 points of the case's percent: 50 allows 0.46 to
  // 0.54.
  const double share = static_cast<double>(crossing) / items;
  if (c.cross_hour) {
    const double wanted = *c.cross_hour / 100.0;
    EXPECT_NEAR(share, wanted, 0.04) << crossing << " of " << items << " cross an hour";
  }
  if (c.am_pm) {
    EXPECT_GT(pictures[" moon"], 0);
    // The sun covers 6:00 to 18:00, three times the evening's 18:00 to 22:00, so with the hours
    // spread suns should outnumber moons.
    EXPECT_GT(pictures[" sun"], pictures[" moon"]);
  }
  RecordProperty("crossing", crossing);
  std::cout << c.name << ": " << items << " items, " << crossing << " across the hour\n";
}

// Names come from test::ByName; AfterFiveMinuteHalfCross, for one, is mode 4 with no list, so it
// allows 5 to 60 minutes in fives and wants about half its items to cross an hour.
INSTANTIATE_TEST_SUITE_P(
    Lessons, QuestionOracleTest,
    testing::Values(
        OracleCase{"AfterTenMinuteKana", 3, Question::kAfter, AnswerStyle::kKana, false, {}, {}},
        OracleCase{
            "AfterFiveMinuteHalfCross", 4, Question::kAfter, AnswerStyle::kKana, false, {}, 50},
        OracleCase{"AfterAnyMinuteAllCrossKanji",
                   5,
                   Question::kAfter,
                   AnswerStyle::kKanji,
                   false,
                   {5, 15, 45, 60, 90},
                   100},
        OracleCase{
            "BeforeFiveMinuteNoneCross", 4, Question::kBefore, AnswerStyle::kKana, false, {}, 0},
        OracleCase{"BeforeAnyMinuteDigitsAmPm",
                   5,
                   Question::kBefore,
                   AnswerStyle::kDigits,
                   true,
                   {10, 20, 30},
                   30},
        OracleCase{"UntilTenMinuteKanaAmPm", 3, Question::kUntil, AnswerStyle::kKana, true, {}, 70},
        OracleCase{"UntilHalfHoursKanji",
                   2,
                   Question::kUntil,
                   AnswerStyle::kKanji,
                   false,
                   {30, 60, 90},
                   {}},
        OracleCase{"UntilLongStepsKanjiAmPm",
                   4,
                   Question::kUntil,
                   AnswerStyle::kKanji,
                   true,
                   {45, 80, 135},
                   100},
        OracleCase{"ReadAmPmKana", 5, Question::kRead, AnswerStyle::kKana, true, {}, {}},
        OracleCase{"ReadAmPmKanjiHours", 0, Question::kRead, AnswerStyle::kKanji, true, {}, {}},
        OracleCase{"AfterWholeHoursAmPm",
                   0,
                   Question::kAfter,
                   AnswerStyle::kKana,
                   true,
                   {60, 120, 180},
                   {}}),
    test::ByName());

// Noon and midnight: 11:50 in the morning and 20 minutes after is 午後0時10分,
// 12:10 less 20 minutes is 午前11時50分, and the evening's 21:50 and three
// hours is past midnight, 午前0時50分.
TEST(DayTimeTest, NoonAndMidnightChangeTheHalfOfTheDay) {
  // face is the 12-hour reading and part the half of the day; asked is the 24-hour result. In the
  // last two rows, reading 0:00 in the afternoon stays 12:00, and 6:05 less 400 minutes, 365 - 400
  // = -35, wraps past midnight to 1405, that is 23:25.
  const struct {
    ProblemTime face;
    DayPart part;
    Question question;
    int32_t step;
    DayTime asked;
  } kCases[] = {
      {{11, 50}, DayPart::kMorning, Question::kAfter, 20, {12, 10}},
      {{0, 10}, DayPart::kAfternoon, Question::kBefore, 20, {11, 50}},
      {{9, 50}, DayPart::kEvening, Question::kUntil, 180, {0, 50}},
      {{0, 0}, DayPart::kAfternoon, Question::kRead, 0, {12, 0}},
      {{6, 5}, DayPart::kMorning, Question::kBefore, 400, {23, 25}},
  };
  for (const auto& c : kCases) {
    const ClockQuestion question{.question = c.question, .step = c.step, .part = c.part};
    EXPECT_EQ(AskedTime(c.face, question), c.asked) << c.face.hour << ":" << c.face.minute;
  }
  EXPECT_EQ(DayTimeText(12, 10, 5, AnswerStyle::kKana), "ごご 0じ10ぷん");
  EXPECT_EQ(DayTimeText(12, 0, 5, AnswerStyle::kKanji), "午後0時");
  EXPECT_EQ(DayTimeText(0, 50, 5, AnswerStyle::kKanji), "午前0時50分");
  // In mode 3 half past is 30ぷん, not はん, and digits ignore the mode, so 19:30 in mode 2 stays
  // 7:30.
  EXPECT_EQ(DayTimeText(7, 30, 3, AnswerStyle::kKana), "ごぜん 7じ30ぷん");
  EXPECT_EQ(DayTimeText(19, 30, 2, AnswerStyle::kDigits), "午後7:30");
  // 80 is one hour and 20 minutes, 60 leaves no minutes, and 45 ends in 5 and so takes ふん.
  EXPECT_EQ(DurationText(80, AnswerStyle::kKana), "1じかん20ぷん");
  EXPECT_EQ(DurationText(60, AnswerStyle::kKanji), "1時間");
  EXPECT_EQ(DurationText(45, AnswerStyle::kKana), "45ふん");
}

// On the densest sheets every question line stands inside its clock's
// square and above its brackets, and every picture in the square's corner
// outside the rim: nothing reaches a neighbour, a bracket or the header.
TEST(QuestionPageTest, NothingLeavesTheClocksSquare) {
  const struct {
    int32_t width, height, rows, cols;
  } kPages[] = {{4760, 6814, 4, 3}, {4102, 5872, 12, 9}, {6814, 4760, 3, 6}, {600, 800, 4, 3}};
  for (const auto& p : kPages) {
    const SheetGeometry g = ComputeSheetGeometry(p.width, p.height, p.rows, p.cols);
    for (const Question ask : {Question::kAfter, Question::kUntil}) {
      for (const AnswerStyle style : {AnswerStyle::kKana, AnswerStyle::kKanji}) {
        LessonPlan plan{.answer_style = style};
        plan.ask = ask;
        plan.am_pm = true;
        // 719 minutes, that is 11 hours 59, together with the face 11:59 below gives the longest
        // duration and time a question can hold.
        plan.minutes = {5, 90, 719};
        const QuestionPage page(g, plan, 5, {.key = true});
        const Point cell = CellCentre(g, 2, 2);
        const Point centre = page.RoomCentre(cell);
        // Making room for the question shrinks the clock but keeps its top at the cell's top.
        EXPECT_LT(page.room().r, g.r);
        EXPECT_EQ(centre.y - page.room().r, cell.y - g.r) << "the top stays";
        const auto lines =
            page.QuestionLines({11, 59}, {.question = ask, .step = 719, .part = DayPart::kMorning});
        ASSERT_FALSE(lines.empty());
        const int32_t h = page.question_height();
        // Below the rim come 4 units and a quarter line, then each line takes its height and a
        // quarter gap; the last line's bottom must stay in the cell.
        const int32_t last_bottom =
            centre.y + page.room().r + 4 + h / 4 + static_cast<int32_t>(lines.size()) * (h + h / 4);
        EXPECT_LE(last_bottom, cell.y + g.r) << p.rows << "x" << p.cols;
        for (const std::string& line : lines) {
          int32_t half_ems = 0;
          for (const char ch : line) {
            const auto b = static_cast<unsigned char>(ch);
            // Half-ems by UTF-8 byte: ASCII counts 1, the lead byte of a multi-byte character 2,
            // and continuation bytes 0, so "11じ" is 2 + 2 = 4, two line heights wide.
            half_ems += b < 0x80 ? 1 : b >= 0xC0 ? 2 : 0;
          }
          EXPECT_LE(half_ems * h / 2, 2 * g.r) << line;
        }
        // The widest answer between the brackets' pens: "ごぜん 11じ59ふん"
        // or "午前11時59分", and for until "11じかん59ふん" or "11時間59分".
        const bool kana = style == AnswerStyle::kKana;
        // Counted the same way, ごぜん 11じ59ふん is 6 + 1 + 2 + 2 + 2 + 4 = 17, 午前11時59分 is 12,
        // 11じかん59ふん is 14 and 11時間59分 is 10.
        const int32_t widest = ask == Question::kUntil ? (kana ? 14 : 10) : (kana ? 17 : 12);
        EXPECT_LE(widest * page.written_height() / 2, 2 * g.r - 6);
        const Rect square = page.DayPictureRect(cell);
        ASSERT_GT(square.right, square.left);
        EXPECT_GE(square.left, cell.x - g.r);
        EXPECT_GE(square.top, cell.y - g.r);
        // The square's bottom-right corner must lie at least 4 beyond the rim; the squares are
        // taken in 64 bits.
        const int64_t dx = centre.x - square.right;
        const int64_t dy = centre.y - square.bottom;
        const int64_t reach = page.room().r + 4;
        EXPECT_GE(dx * dx + dy * dy, reach * reach) << "the picture clears the rim";
      }
    }
  }
}

// The same seed draws the same questions; a plan without a question draws
// the window's sheet, call for call.
TEST(QuestionOracleTest, SeededSheetsRepeatAndReadingDrawsTheWindowsSheet) {
  // Each run builds its own printer and a seed counter from 99, so two runs of a plan start alike;
  // two lessons per run make the second sheet depend on what the first drew.
  const auto run = [](const LessonPlan& plan) {
    AskingPrinter printer;
    ProblemTimes times(test::CountingFrom(99));
    const WorksheetSettings settings{4, 3, [] { return 4; }};
    PrintLesson(printer, settings, test::TestPictures().sheet(), times, plan);
    PrintLesson(printer, settings, test::TestPictures().sheet(), times, plan);
    return printer.pages;
  };
  LessonPlan asking{.answers = true};
  asking.ask = Question::kBefore;
  asking.cross_hour = 40;
  const auto first = run(asking);
  const auto again = run(asking);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].lines, again[i].lines);

  const auto plain = run({.answers = true});
  LessonPlan read{.answers = true};
  read.minutes = {};  // reading, as the panel sends it with nothing chosen
  const auto reading = run(read);
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(plain[i].lines, reading[i].lines);
    for (const ClockTime& time : plain[i].times) EXPECT_FALSE(time.ask);
  }
}

TEST(QuestionOracleTest, MinutesUntilHaveNoHandsToDraw) {
  AskingPrinter printer;
  ProblemTimes times(test::CountingFrom(1));
  LessonPlan plan{.draw_hands = true};
  plan.ask = Question::kUntil;
  EXPECT_EQ(
      test::MessageOf([&] { PrintLesson(printer, {}, test::TestPictures().sheet(), times, plan); }),
      "--ask until asks for minutes, which have no hands to draw (--draw-hands)");
  EXPECT_EQ(printer.completed_jobs(), 0);
}

// With --draw-hands the clock has no hands and its start is written; the
// key draws the hands at the time asked for.
TEST(QuestionOracleTest, DrawTheHandsOfTheTimeAskedFor) {
  AskingPrinter printer;
  ProblemTimes times(test::CountingFrom(5));
  LessonPlan plan{.answers = true, .draw_hands = true};
  plan.ask = Question::kAfter;
  plan.minutes = {20};
  // One clock in mode 3 with a 20-minute step, so the single page and its key hold one item each.
  const WorksheetSettings settings{1, 1, [] { return 3; }};
  PrintLesson(printer, settings, test::TestPictures().sheet(), times, plan);
  ASSERT_EQ(printer.pages.size(), 2u);
  const ClockTime& time = printer.pages[0].times[0];
  const auto sheet = Clocks(printer.pages[0].lines)[0];
  EXPECT_THAT(test::LinesOf(sheet, "polygon"), testing::SizeIs(0)) << "no hands, no hub";
  // 「9じ40ぷんの 20ぷん あとは」, the brackets left for the child.
  const std::string start = Clock(time.hour, time.minute, false, AnswerStyle::kKana, 3);
  ASSERT_FALSE(Texts(sheet).empty());
  std::string question;
  for (const std::string& line : Texts(sheet)) question += (question.empty() ? "" : " ") + line;
  EXPECT_EQ(question, start + "の 20ぷん あとは");
  EXPECT_EQ(Texts(Clocks(printer.pages[1].lines)[0]).back(),
            Clock(time.ask->hour, time.ask->minute, false, AnswerStyle::kKana, 3));
  // The key's hour hand points at the time asked for, in the room the
  // question leaves the clock.
  const auto key_polygons = test::LinesOf(Clocks(printer.pages[1].lines)[0], "polygon");
  ASSERT_THAT(key_polygons, testing::SizeIs(2)) << "the hour hand and the hub";
  const SheetGeometry g = ComputeSheetGeometry(4760, 6814, 1, 1);
  // The same geometry, plan and mode as the lesson rebuild the room the key's clock was drawn in.
  const QuestionPage page(g, plan, 3, {.key = true, .draw_hands = true});
  const Point centre = page.RoomCentre(CellCentre(g, 1, 1));
  // Draws only the hour hand at a given time on a fresh recording and keeps its first polygon, the
  // exact record the key should hold.
  const auto at = [&](ProblemTime shown) {
    return test::LinesOf(test::RecordDrawing([&](Canvas& canvas) {
                           FillHourHand(canvas, page.room(), centre, shown, Color::kBlack);
                         }),
                         "polygon")[0];
  };
  EXPECT_EQ(key_polygons[0], at({time.ask->hour, time.ask->minute}));
  // The start's hand must differ, or the match above could not tell which time the key drew.
  EXPECT_NE(key_polygons[0], at({time.hour, time.minute}));
}

}  // namespace
}  // namespace quorrin
