/*
 * Places points around a clock's centre from a page angle and a distance. The angle's cosine and
 * sine are scaled in extended precision and rounded to 64-bit integers. Each offset is then cut to
 * its low 32 bits and added to the centre with 32-bit arithmetic.
 */
#include "worksheet/point_rules.h"

#include "worksheet/cos_sin.h"
#include "worksheet/int32.h"

namespace quorrin {
namespace {

// Offsets are kept to their low 32 bits, like every page length.
I32 Low32(int64_t offset) { return I32(static_cast<int32_t>(static_cast<uint64_t>(offset))); }

}  // namespace

Point PolarPoint(Point centre, Extended theta, int32_t rho) {
  const CosSin trig = CosSinOf(theta);
  const Extended distance = rho;
  return {
      .x = (I32(centre.x) + Low32((trig.cos * distance).RoundToInt64())).value(),
      .y = (I32(centre.y) + Low32((trig.sin * distance).RoundToInt64())).value(),
  };
}

Point HubPoint(Point centre, Extended theta, int32_t r) {
  constexpr int64_t kHubDivisor = 19;
  const CosSin trig = CosSinOf(theta);
  const Extended radius = r;
  // The offset is rounded before dividing, and the division truncates toward zero: an offset of
  // 100 gives 5, and -100 gives -5.
  return {
      .x = (I32(centre.x) + Low32((trig.cos * radius).RoundToInt64() / kHubDivisor)).value(),
      .y = (I32(centre.y) + Low32((trig.sin * radius).RoundToInt64() / kHubDivisor)).value(),
  };
}

}  // namespace quorrin
