// The system's fast-moving counter that seeds the problem times.
#ifndef QUORRIN_PLATFORM_SEED_COUNTER_H_
#define QUORRIN_PLATFORM_SEED_COUNTER_H_

#include <cstdint>

namespace quorrin {

// The low 32 bits of a high-resolution counter, or of a millisecond count
// where there is none.
uint32_t ReadSystemSeedCounter();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SEED_COUNTER_H_
