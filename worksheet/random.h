// The random source behind the problem times: a 32-bit linear congruential
// generator that is reseeded from a fast-moving counter before every attempt.
#ifndef QUORRIN_WORKSHEET_RANDOM_H_
#define QUORRIN_WORKSHEET_RANDOM_H_

#include <cstdint>
#include <functional>

namespace quorrin {

// Reads a counter that moves on quickly, such as a high-resolution clock,
// and gives its low 32 bits.
using SeedCounter = std::function<uint32_t()>;

class RandomGenerator {
 public:
  explicit RandomGenerator(SeedCounter counter) : counter_(std::move(counter)) {}

  // The seed becomes the counter's current reading.
  void ReseedRandom() { seed_ = counter_(); }

  // A number from 0 to n - 1, for n >= 1: steps the seed, then takes the
  // upper 32 bits of seed * n.
  int32_t RandomBelow(int32_t n) {
    seed_ = seed_ * 134775813u + 1u;  // unsigned: wraps modulo 2^32
    return static_cast<int32_t>((uint64_t{seed_} * static_cast<uint64_t>(n)) >> 32);
  }

  uint32_t seed() const { return seed_; }

 private:
  SeedCounter counter_;
  uint32_t seed_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_RANDOM_H_
