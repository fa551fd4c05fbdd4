/*
 * Each reading lands a random 1 to kMaxStep counts past both the clock and the last reading.
 */
#include "platform/moving_counter.h"

#include <algorithm>

namespace quorrin {

uint32_t MovingCounter::Read() {
  const uint64_t step = 1 + random_bits_() % kMaxStep;
  last_ = std::max(clock_(), last_) + step;
  return static_cast<uint32_t>(last_);
}

}  // namespace quorrin
