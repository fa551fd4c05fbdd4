#include "platform/moving_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/seed_counter.h"
#include "tests/test_support.h"
#include "worksheet/random.h"

namespace quorrin {
namespace {

// A small generator standing in for the browser's random source.
std::function<uint32_t()> Xorshift(uint32_t state = 2463534242) {
  return [state]() mutable {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
}

TEST(MovingCounterTest, AStillClockStillGivesReadingsThatMoveByVaryingSteps) {
  MovingCounter counter([] { return uint64_t{1'000'000}; }, Xorshift());
  std::vector<uint32_t> readings;
  for (int i = 0; i < 1000; ++i) readings.push_back(counter.Read());
  std::set<uint32_t> steps;
  for (size_t i = 1; i < readings.size(); ++i) {
    const uint32_t step = readings[i] - readings[i - 1];
    ASSERT_GE(step, 1u);
    ASSERT_LE(step, MovingCounter::kMaxStep);
    steps.insert(step);
  }
  // Not S, S+1, S+2: nearly every step differs from the others.
  EXPECT_GT(steps.size(), 800u);
}

TEST(MovingCounterTest, EveryReadingMovesBeyondTheClockAndTheLastAndWrapsAt32Bits) {
  uint64_t now = 0;
  uint32_t bits = 0;  // the step is 1 + bits % kMaxStep
  MovingCounter counter([&] { return now; }, [&] { return bits; });
  EXPECT_EQ(counter.Read(), 1u);       // one count past the start
  now = 50'000;                        // a 50-microsecond step of the clock
  EXPECT_EQ(counter.Read(), 50'001u);  // never the clock's own reading
  bits = MovingCounter::kMaxStep - 1;
  EXPECT_EQ(counter.Read(), 50'001u + MovingCounter::kMaxStep);
  bits = MovingCounter::kMaxStep + 6;  // taken modulo the largest step
  now = (uint64_t{1} << 32) + 7;
  EXPECT_EQ(counter.Read(), 14u);
  now = 10;  // a clock that steps back never takes the counter back
  EXPECT_EQ(counter.Read(), 21u);
}

// A clock of `tick_ns` nanoseconds' resolution (0: one that stands still),
// read every `min_gap_ns` to `max_gap_ns`, as drawing one clock takes.
struct ClockCase {
  const char* name;
  uint64_t tick_ns;
  uint64_t min_gap_ns;
  uint64_t max_gap_ns;
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class CoarseClockTest : public ::testing::TestWithParam<ClockCase> {};

// The largest chi-square of `df` degrees of freedom that chance exceeds
// once in 10,000 times (Wilson and Hilferty's cube-root approximation).
double ChiSquareBound(int df) {
  constexpr double kZ = 3.719;  // the normal's upper 0.0001 point
  const double spread = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - spread + kZ * std::sqrt(spread), 3);
}

// Pearson's chi-square of `counts` against an even spread.
double ChiSquare(const std::vector<int>& counts) {
  double total = 0;
  for (int count : counts) total += count;
  const double expected = total / static_cast<double>(counts.size());
  double sum = 0;
  for (int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

// From one clock to the next, the hour's step (mod 12), and the minute's
// step where the mode has more than one minute, are each spread evenly,
// whatever the clock's resolution: no next clock can be guessed from the
// last. Each clock's draws are those of its first attempt: a reseed, the
// hour, then the minute's index among the mode's minutes.
TEST_P(CoarseClockTest, StepsFromClockToClockAreSpreadEvenly) {
  const ClockCase& c = GetParam();
  // On the hour and half past (one minute each), either, ten-minute,
  // five-minute and one-minute steps.
  constexpr int kMinuteCounts[] = {1, 2, 6, 12, 60};
  constexpr int kPairs = 6000;
  for (const int minutes : kMinuteCounts) {
    SCOPED_TRACE(::testing::Message() << minutes << " minutes");
    uint64_t now = 1'000'000'000;
    auto gap = Xorshift(12345);
    MovingCounter counter(
        [&] {
          now += c.min_gap_ns + gap() % (c.max_gap_ns - c.min_gap_ns + 1);
          return c.tick_ns == 0 ? uint64_t{1'000'000'000} : now / c.tick_ns * c.tick_ns;
        },
        Xorshift());
    RandomGenerator random([&counter] { return counter.Read(); });
    struct Draw {
      int32_t hour;
      int32_t minute_index;
    };
    auto draw = [&random, minutes] {
      random.ReseedRandom();
      const int32_t hour = random.RandomBelow(12);
      return Draw{hour, minutes > 1 ? random.RandomBelow(minutes) : 0};
    };
    std::vector<int> hour_steps(12);
    std::vector<int> minute_steps(static_cast<size_t>(minutes));
    Draw last = draw();
    for (int i = 0; i < kPairs; ++i) {
      const Draw next = draw();
      ++hour_steps[static_cast<size_t>((next.hour - last.hour + 12) % 12)];
      const int minute_step = next.minute_index - last.minute_index + minutes;
      ++minute_steps[static_cast<size_t>(minute_step % minutes)];
      last = next;
    }
    EXPECT_LT(ChiSquare(hour_steps), ChiSquareBound(11));
    if (minutes > 1) {
      EXPECT_LT(ChiSquare(minute_steps), ChiSquareBound(minutes - 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, CoarseClockTest,
    ::testing::Values(
        // Chromium's, on a page without cross-origin isolation.
        ClockCase{"Every100usReadSlowerThanItTicks", 100'000, 150'000, 300'000},
        ClockCase{"Every100usReadFasterThanItTicks", 100'000, 20'000, 80'000},
        ClockCase{"Every1msReadSlowerThanItTicks", 1'000'000, 1'200'000, 3'000'000},
        ClockCase{"Every1msReadFasterThanItTicks", 1'000'000, 50'000, 300'000},
        ClockCase{"StandingStill", 0, 0, 0}),
    test::ByName());

// A fixed seed's counter: the sheet tool's --seed and the page's ?seed=.
TEST(CountingSeedCounterTest, CountsOnFromTheSeedAndWrapsPast32Bits) {
  const struct {
    uint32_t first;
    std::vector<uint32_t> readings;
  } cases[] = {
      {0, {0, 1, 2}},
      {4294967294u, {4294967294u, 4294967295u, 0, 1}},
  };
  for (const auto& c : cases) {
    auto counter = CountingSeedCounter(c.first);
    std::vector<uint32_t> readings;
    for (size_t i = 0; i < c.readings.size(); ++i) readings.push_back(counter());
    EXPECT_EQ(readings, c.readings) << c.first;
  }
}

}  // namespace
}  // namespace quorrin
