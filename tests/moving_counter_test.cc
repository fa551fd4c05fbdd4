#include "platform/moving_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace quorrin {
namespace {

// A small generator standing in for the browser's random source.
std::function<uint32_t()> Xorshift() {
  return [state = uint32_t{2463534242}]() mutable {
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

TEST(MovingCounterTest, FollowsTheClockWhenItIsAheadAndWrapsAt32Bits) {
  uint64_t now = 0;
  MovingCounter counter([&] { return now; }, [] { return 0u; });
  EXPECT_EQ(counter.Read(), 1u);  // one count past the start
  now = 50'000;                   // a 50-microsecond step of the clock
  EXPECT_EQ(counter.Read(), 50'000u);
  EXPECT_EQ(counter.Read(), 50'001u);
  now = (uint64_t{1} << 32) + 7;
  EXPECT_EQ(counter.Read(), 7u);
  now = 10;  // a clock that steps back never takes the counter back
  EXPECT_EQ(counter.Read(), 8u);
}

}  // namespace
}  // namespace quorrin
