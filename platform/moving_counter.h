// A seed counter that moves at every reading, made from a coarse clock.
//
// The problem times are seeded from a fast counter read once for every
// attempt at a time. A hardware counter runs at megahertz or more, so two
// readings never agree, and between them its low bits move by an amount
// that varies from reading to reading. A browser's clock moves in steps of
// 5 to 100 microseconds, and a sheet reads it faster than that: standing
// still, it would give the same draw again and again, and once the repeat
// check stops comparing a clock with all the ones before it, a big grid
// would print runs of equal neighbours. Counting up by one instead makes the
// times march in a visible pattern. So each reading moves on from the last
// by at least a random step of up to kMaxStep counts, as a fast counter's do,
// and follows the clock whenever the clock is ahead.
#ifndef QUORRIN_PLATFORM_MOVING_COUNTER_H_
#define QUORRIN_PLATFORM_MOVING_COUNTER_H_

#include <cstdint>
#include <functional>
#include <utility>

namespace quorrin {

class MovingCounter {
 public:
  // Counts between two readings, at most: about a microsecond of a
  // gigahertz counter.
  static constexpr uint32_t kMaxStep = 4096;

  // `clock` gives nanoseconds from any start, as coarse as it is;
  // `random_bits` gives 32 random bits a call.
  MovingCounter(std::function<uint64_t()> clock, std::function<uint32_t()> random_bits)
      : clock_(std::move(clock)), random_bits_(std::move(random_bits)) {}

  // The low 32 bits of the count.
  uint32_t Read();

 private:
  std::function<uint64_t()> clock_;
  std::function<uint32_t()> random_bits_;
  uint64_t last_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_MOVING_COUNTER_H_
