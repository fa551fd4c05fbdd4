// The system's fast-moving counter that seeds the problem times.
#ifndef QUORRIN_PLATFORM_SEED_COUNTER_H_
#define QUORRIN_PLATFORM_SEED_COUNTER_H_

#include <cstdint>
#include <functional>

namespace quorrin {

// The low 32 bits of a high-resolution counter, or of a millisecond count
// where there is none.
uint32_t ReadSystemSeedCounter();

// A counter fixed by a seed, for sheets that can be made again: it reads
// `first`, first + 1, first + 2, ..., and 0 after 4294967295.
inline std::function<uint32_t()> CountingSeedCounter(uint32_t first) {
  return [next = first]() mutable { return next++; };  // unsigned: wraps
}

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SEED_COUNTER_H_
