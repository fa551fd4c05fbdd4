/*
 * Gives a 32-bit seed from the low bits of the monotonic clock in nanoseconds, or milliseconds
 * since the steady clock's epoch if clock_gettime fails.
 */
#include <time.h>

#include <chrono>

#include "platform/seed_counter.h"

namespace quorrin {

uint32_t ReadSystemSeedCounter() {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
    const uint64_t nanoseconds =
        static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
    return static_cast<uint32_t>(nanoseconds);
  }
  const auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count());
}

}  // namespace quorrin
