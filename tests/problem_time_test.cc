#include "worksheet/problem_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::CountingFrom;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Lt;

TimeModeSource Mode(int32_t mode) {
  return [mode] { return mode; };
}

TEST(RandomGeneratorTest, StepsTheSeedAndTakesTheUpperBits) {
  RandomGenerator random(CountingFrom(123456789));
  random.ReseedRandom();
  EXPECT_EQ(random.seed(), 123456789u);
  EXPECT_EQ(random.RandomBelow(12), 6);
  EXPECT_EQ(random.seed(), 123456789u * 134775813u + 1u);
}

struct FirstAttemptCase {
  const char* name;
  uint32_t reading;
  int32_t mode;
  ProblemTime time;
  int32_t code;
  friend void PrintTo(const FirstAttemptCase& c, std::ostream* os) { *os << c.name; }
};

class FirstAttemptTest : public ::testing::TestWithParam<FirstAttemptCase> {};

// A fresh table refuses only code 0, so none of these is thrown away.
TEST_P(FirstAttemptTest, OneAttemptGivesTheTime) {
  const FirstAttemptCase& c = GetParam();
  ProblemTimes times(CountingFrom(c.reading));
  int32_t minute = 0;
  const ProblemTime time = times.ChooseProblemTime(1, Mode(c.mode), minute);
  EXPECT_EQ(time, c.time);
  EXPECT_EQ(times.recent_time_codes()[0], c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, FirstAttemptTest,
    ::testing::Values(FirstAttemptCase{"AnyMinute", 123456789, 5, {6, 23}, 23},
                      FirstAttemptCase{"TenMinutes", 123456789, 3, {6, 20}, 620},
                      FirstAttemptCase{"FiveMinutes", 123456789, 4, {6, 20}, 620},
                      FirstAttemptCase{"HourOrHalf", 123456789, 2, {6, 0}, 600},
                      FirstAttemptCase{"ZeroReadingAnyMinute", 0, 5, {0, 1}, 1},
                      FirstAttemptCase{"ZeroReadingHalfPast", 0, 1, {0, 30}, 30}),
    test::ByName());

TEST(TimeCodeTest, WholeTenMinutesKeepTheirHour) {
  EXPECT_EQ(TimeCode({3, 20}), 320);
  EXPECT_EQ(TimeCode({11, 30}), 1130);
  EXPECT_EQ(TimeCode({0, 0}), 0);
  EXPECT_EQ(TimeCode({6, 23}), 23);
  EXPECT_EQ(TimeCode({9, 23}), 23);
}

// A reading of 0 gives twelve o'clock, which a fresh table refuses; the
// next reading is then used.
TEST(ProblemTimesTest, RepeatIsDrawnAgainFromAFreshReading) {
  int readings = 0;
  ProblemTimes times([&readings]() -> uint32_t { return readings++ == 0 ? 0 : 123456789; });
  int32_t minute = 0;
  EXPECT_EQ(times.ChooseProblemTime(1, Mode(0), minute), (ProblemTime{6, 0}));
  EXPECT_EQ(readings, 2);
}

// Runs one sheet's worth of clocks the way the worksheet command does.
std::vector<ProblemTime> Sheet(ProblemTimes& times, int32_t clocks, int32_t mode) {
  std::vector<ProblemTime> sheet;
  int32_t minute = 0;
  for (int32_t k = 1; k <= clocks; ++k)
    sheet.push_back(times.ChooseProblemTime(k, Mode(mode), minute));
  return sheet;
}

TEST(ProblemTimesTest, OnTheHourSheetsRotateByOneClock) {
  ProblemTimes times(CountingFrom(987654321));
  const std::vector<ProblemTime> first = Sheet(times, 12, 0);
  std::set<int32_t> hours;
  for (int k = 0; k < 11; ++k) hours.insert(first[k].hour);
  EXPECT_EQ(hours, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(first[11], (ProblemTime{0, 0}));  // the only code left

  std::vector<ProblemTime> previous = first;
  for (int sheet = 0; sheet < 3; ++sheet) {
    const std::vector<ProblemTime> next = Sheet(times, 12, 0);
    EXPECT_EQ(next[0], previous[11]);
    for (int k = 1; k < 12; ++k) EXPECT_EQ(next[k], previous[k - 1]) << "clock " << k + 1;
    previous = next;
  }
}

TEST(ProblemTimesTest, NoTwelveOClockWhileTheTableHoldsZeros) {
  ProblemTimes times(CountingFrom(0));
  for (int sheet = 0; sheet < 20; ++sheet) {
    for (const ProblemTime& time : Sheet(times, 10, 0)) EXPECT_NE(time, (ProblemTime{0, 0}));
  }
}

TEST(ProblemTimesTest, MinutesFitTheirMode) {
  ProblemTimes times(CountingFrom(42));
  const struct {
    int32_t mode;
    int32_t step;
  } kModes[] = {{2, 30}, {3, 10}, {4, 5}, {5, 1}};
  for (const auto& m : kModes) {
    for (const ProblemTime& time : Sheet(times, 100, m.mode)) {
      EXPECT_EQ(time.minute % m.step, 0) << "mode " << m.mode;
      EXPECT_THAT(time.minute, Lt(60));
      EXPECT_THAT(time.hour, Ge(0));
      EXPECT_THAT(time.hour, Lt(12));
    }
  }
}

TEST(ProblemTimesTest, ModeWithoutARuleKeepsTheCommandsMinute) {
  ProblemTimes times(CountingFrom(7));
  int32_t minute = 0;
  std::vector<int32_t> minutes;
  for (int k = 1; k <= 12; ++k)
    minutes.push_back(times.ChooseProblemTime(k, Mode(-1), minute).minute);
  EXPECT_THAT(minutes, Each(0));

  // A mode read afresh at every attempt: after a clock in mode 5 the minute
  // it drew stays for a following clock with no rule.
  // (Clock numbers past the compared entries, so its own code does not
  // block the second clock.)
  int32_t command_minute = 0;
  const ProblemTime drawn = times.ChooseProblemTime(50, Mode(5), command_minute);
  EXPECT_EQ(times.ChooseProblemTime(51, Mode(9), command_minute).minute, drawn.minute);
}

// On the hour, or half past, there are twelve codes: clocks 13 and later
// see eleven of them refused and all take the one clock 12 took.
TEST(ProblemTimesTest, OnlyElevenEntriesAreCompared) {
  for (int32_t mode : {0, 1}) {
    ProblemTimes times(CountingFrom(5));
    const std::vector<ProblemTime> sheet = Sheet(times, 20, mode);
    for (int k = 12; k < 20; ++k) EXPECT_EQ(sheet[k], sheet[11]) << "mode " << mode;
  }
}

TEST(ProblemTimesTest, CodesOfAnotherModeKeepBlocking) {
  for (uint32_t reading = 1000; reading < 1300; reading += 10) {
    ProblemTimes times(CountingFrom(reading));
    const std::vector<ProblemTime> hours = Sheet(times, 12, 0);
    int32_t minute = 0;
    const ProblemTime first = times.ChooseProblemTime(1, Mode(3), minute);
    for (int k = 0; k < 11; ++k) EXPECT_NE(first, hours[k]) << "reading " << reading;
  }
}

TEST(ProblemTimesTest, ClocksPastTheTableAreNotRemembered) {
  ProblemTimes times(CountingFrom(3));
  const ProblemTimes::RecentTimeCodes before = times.recent_time_codes();
  int32_t minute = 0;
  times.ChooseProblemTime(101, Mode(5), minute);
  times.ChooseProblemTime(10000, Mode(5), minute);
  EXPECT_EQ(times.recent_time_codes(), before);
  times.ChooseProblemTime(100, Mode(5), minute);
  EXPECT_NE(times.recent_time_codes()[99], 0);
}

}  // namespace
}  // namespace quorrin
