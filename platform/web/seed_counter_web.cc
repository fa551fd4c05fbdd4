#include "platform/moving_counter.h"
#include "platform/seed_counter.h"
#include "platform/web/browser_calls_web.h"

namespace quorrin {

// ?seed=S makes the counter read S, S+1, S+2, ..., for reproducible sheets.
// Otherwise the browser's clock, coarse as it is, moves on by random steps
// at every reading (MovingCounter), as a fast counter's low bits do.
uint32_t ReadSystemSeedCounter() {
  static const double seed = quorrin_seed_from_address();
  if (seed >= 0) {
    static auto counting = CountingSeedCounter(static_cast<uint32_t>(seed));
    return counting();
  }
  static MovingCounter counter([] { return static_cast<uint64_t>(quorrin_clock_ns()); },
                               [] { return quorrin_random_bits(); });
  return counter.Read();
}

}  // namespace quorrin
