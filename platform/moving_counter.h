// A seed counter that moves at every reading, made from a coarse clock.
//
// The problem times are seeded from a fast counter read once for every
// attempt at a time. A hardware counter runs at megahertz or more, so two
// readings never agree, and between them its low bits move by an amount
// that varies from reading to reading. A browser's clock moves in steps of
// 5 microseconds to a millisecond, and a sheet reads it faster than that:
// standing still, it would give the same draw again and again. Nor may a
// reading ever be the clock itself: a clock read less often than it ticks
// would give readings on its grid, and 100,000 ns (Chromium's step) times
// the generator's multiplier is within 0.6 % of a whole turn of 2^32, so the
// hour would barely move from clock to clock. So every reading moves on by
// a fresh random step of up to kMaxStep counts beyond both the clock and
// the last reading: the low bits then vary between readings as a fast
// counter's do, whatever the clock's resolution.
#ifndef QUORRIN_PLATFORM_MOVING_COUNTER_H_
#define QUORRIN_PLATFORM_MOVING_COUNTER_H_

#include <cstdint>
#include <functional>
#include <utility>

namespace quorrin {

class MovingCounter {
 public:
  // Counts a reading moves beyond the clock and the last reading, at most:
  // about four microseconds of a gigahertz counter. One count turns the
  // generator's first draw by 3 % of its range, so steps of 1 to 4096
  // counts spread it evenly over some 128 turns.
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
