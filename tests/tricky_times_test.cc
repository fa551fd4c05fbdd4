#include "worksheet/tricky_times.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <utility>

#include "tests/test_support.h"
#include "worksheet/problem_time.h"

namespace quorrin {
namespace {

using test::CountingFrom;

TimeModeSource Mode(int32_t mode) {
  return [mode] { return mode; };
}

TEST(TrickyTimesTest, TheTimesChildrenMisread) {
  const struct {
    int32_t hour;
    int32_t minute;
    int32_t mode;
    bool tricky;
  } kCases[] = {
      {7, 58, 5, true},    // read as 8:58
      {2, 50, 3, true},    // read as 3:50
      {10, 45, 4, true},   // the hour hand three quarters of the way on
      {10, 44, 5, false},  // not yet, and the hands 58 degrees apart
      {3, 15, 4, true},    // the hands 7.5 degrees apart
      {3, 20, 3, true},    // 20 degrees apart, the bound itself
      {3, 21, 5, false},   // 25.5 degrees
      {4, 20, 3, true},    // 10 degrees
      {11, 0, 5, false},   // 30 degrees apart
      {11, 57, 5, true},   // both near 12
      {6, 0, 5, false},
      {9, 30, 5, false},  // half past is tricky only where half hours are taught
      {9, 30, 2, true},
      {9, 30, 1, true},
      {6, 30, 5, true},   // but the hands lie 15 degrees apart
      {0, 0, 2, true},    // the hands on each other
      {0, 0, 0, false},   // the on-the-hour mode has none
      {7, 58, 7, false},  // nor has a mode without a rule
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsTrickyTime({c.hour, c.minute}, c.mode), c.tricky)
        << c.hour << ":" << c.minute << " in mode " << c.mode;
  }
}

TEST(TrickyTimesTest, EveryHourOfTheModesWithARuleHasSomeAndOnlyShowableOnes) {
  constexpr std::array<int32_t, 6> kStep = {0, 30, 30, 10, 5, 1};
  for (int32_t mode = 0; mode <= 5; ++mode) {
    for (int32_t hour = 0; hour < 12; ++hour) {
      const auto minutes = TrickyMinutes(mode, hour);
      EXPECT_EQ(minutes.empty(), mode == 0) << "mode " << mode << " hour " << hour;
      for (const int32_t minute : minutes) {
        EXPECT_TRUE(IsTrickyTime({hour, minute}, mode));
        EXPECT_EQ(minute % kStep[mode], 0);
        if (mode == 1) {
          EXPECT_EQ(minute, 30);
        }
      }
    }
  }
  EXPECT_TRUE(TrickyMinutes(6, 3).empty());
  EXPECT_TRUE(TrickyMinutes(5, 12).empty());
}

// Clock after clock, sheet after sheet, as a run of --sheets draws them.
std::vector<ProblemTime> Clocks(ProblemTimes& times, int32_t mode, int32_t percent, int count) {
  std::vector<ProblemTime> clocks;
  int32_t minute = 0;
  for (int k = 0; k < count; ++k) {
    clocks.push_back(times.ChooseProblemTime(k % 12 + 1, Mode(mode), minute, percent));
  }
  return clocks;
}

double TrickyShare(const std::vector<ProblemTime>& clocks, int32_t mode) {
  int tricky = 0;
  for (const ProblemTime& time : clocks) tricky += IsTrickyTime(time, mode) ? 1 : 0;
  return static_cast<double>(tricky) / static_cast<double>(clocks.size());
}

class TrickyShareTest : public testing::TestWithParam<int32_t> {};

TEST_P(TrickyShareTest, AHundredGivesOnlyTrickyClocksAndFiftyAShareBetween) {
  const int32_t mode = GetParam();
  ProblemTimes all(CountingFrom(20261217));
  EXPECT_EQ(TrickyShare(Clocks(all, mode, 100, 1200), mode), 1.0);

  // Every half past is tricky where half hours are taught.
  if (mode == 1) return;
  ProblemTimes none(CountingFrom(20261217));
  ProblemTimes half(CountingFrom(20261217));
  const double plain = TrickyShare(Clocks(none, mode, 0, 1200), mode);
  const double leaned = TrickyShare(Clocks(half, mode, 50, 1200), mode);
  std::printf("mode %d: tricky share %.3f alone, %.3f with 50 %%\n", mode, plain, leaned);
  EXPECT_GT(leaned, plain + 0.15);
  EXPECT_LT(leaned, 0.95);
}

TEST_P(TrickyShareTest, TheHoursStayEvenlySpread) {
  const int32_t mode = GetParam();
  ProblemTimes times(CountingFrom(77));
  std::array<int, 12> per_hour{};
  for (const ProblemTime& time : Clocks(times, mode, 100, 1200)) ++per_hour[time.hour];
  // 100 each if even. The repeat check refuses an hour with few tricky
  // codes more often (in mode 4 the hours 9 to 11 have only :45, :50 and
  // :55, two of whose codes every hour shares), but no hour falls to half
  // its share or rises to half as much again.
  std::printf("mode %d: clocks an hour of 1200:", mode);
  for (const int count : per_hour) std::printf(" %d", count);
  std::printf("\n");
  for (int32_t hour = 0; hour < 12; ++hour) {
    EXPECT_GT(per_hour[hour], 50) << "mode " << mode << " hour " << hour;
    EXPECT_LT(per_hour[hour], 150) << "mode " << mode << " hour " << hour;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TrickyShareTest, testing::Values(1, 2, 3, 4, 5));

TEST(TrickyTimesTest, ZeroAndTheOnTheHourModeDrawAsTheWindowDoes) {
  for (const auto& [mode, percent] : {std::pair{5, 0}, std::pair{3, 0}, std::pair{0, 50},
                                      std::pair{0, 100}, std::pair{-1, 100}}) {
    ProblemTimes window(CountingFrom(99));
    ProblemTimes lesson(CountingFrom(99));
    int32_t window_minute = 0;
    int32_t lesson_minute = 0;
    for (int32_t k = 1; k <= 40; ++k) {
      ASSERT_EQ(lesson.ChooseProblemTime(k, Mode(mode), lesson_minute, percent),
                window.ChooseProblemTime(k, Mode(mode), window_minute))
          << "mode " << mode << " " << percent << " %, clock " << k;
    }
    EXPECT_EQ(lesson.random().seed(), window.random().seed());
  }
}

TEST(TrickyTimesTest, TrickyClocksKeepTheRepeatCheck) {
  // Mode 1 has exactly twelve tricky codes, the half hours: a sheet of
  // twelve shows each once, as the window's half-past sheets do.
  ProblemTimes times(CountingFrom(5));
  for (int sheet = 0; sheet < 3; ++sheet) {
    std::set<int32_t> codes;
    int32_t minute = 0;
    for (int32_t k = 1; k <= 12; ++k) {
      codes.insert(TimeCode(times.ChooseProblemTime(k, Mode(1), minute, 100)));
    }
    EXPECT_EQ(codes.size(), 12u) << "sheet " << sheet + 1;
  }
}

}  // namespace
}  // namespace quorrin
