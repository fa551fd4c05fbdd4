/*
 * Takes a seed from the performance counter's low 32 bits, falling back to the tick count when
 * that call fails.
 */
#include "platform/win32/seed_counter_win32.h"

#include "platform/seed_counter.h"

namespace quorrin {

uint32_t ReadSeedCounter(const SeedSources& sources) {
  LARGE_INTEGER counter{};
  if (sources.performance_counter(&counter)) return static_cast<uint32_t>(counter.QuadPart);
  return static_cast<uint32_t>(sources.tick_count());
}

// Default SeedSources are the real system calls.
uint32_t ReadSystemSeedCounter() { return ReadSeedCounter(SeedSources{}); }

}  // namespace quorrin
