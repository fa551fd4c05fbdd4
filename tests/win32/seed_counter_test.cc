// The problem times are seeded from the performance counter's low 32 bits,
// and from the millisecond count when the counter cannot be read.
#include "platform/seed_counter.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "platform/win32/seed_counter_win32.h"

namespace quorrin {
namespace {

uint32_t Low32(const LARGE_INTEGER& value) { return static_cast<uint32_t>(value.QuadPart); }

TEST(SeedCounter, ReadsThePerformanceCountersLow32Bits) {
  LARGE_INTEGER before{}, after{};
  ASSERT_TRUE(QueryPerformanceCounter(&before));
  const uint32_t seed = ReadSystemSeedCounter();
  ASSERT_TRUE(QueryPerformanceCounter(&after));
  // Unsigned differences, so a wrap of the low 32 bits between the reads
  // still counts as in between.
  EXPECT_LE(seed - Low32(before), Low32(after) - Low32(before));
}

TEST(SeedCounter, TakesTheCounterWhenItCanBeRead) {
  const SeedSources sources{
      .performance_counter = [](LARGE_INTEGER* value) -> BOOL {
        value->QuadPart = 0x1234'5678'9ABC'DEF0;
        return TRUE;
      },
      .tick_count = []() -> DWORD { return 42; },
  };
  EXPECT_EQ(ReadSeedCounter(sources), 0x9ABC'DEF0u);
}

TEST(SeedCounter, FallsBackToTheTickCount) {
  const SeedSources sources{
      .performance_counter = [](LARGE_INTEGER*) -> BOOL { return FALSE; },
      .tick_count = []() -> DWORD { return 123456789; },
  };
  EXPECT_EQ(ReadSeedCounter(sources), 123456789u);
}

}  // namespace
}  // namespace quorrin
