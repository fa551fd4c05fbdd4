#include "worksheet/point_rules.h"

#include <cfloat>
#include <cmath>

#include "platform/fpu_precision.h"
#include "worksheet/int32.h"

namespace quorrin {

// The points are defined in 80-bit extended precision. A compiler whose
// long double is narrower (MSVC's is a double) would move pixels.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");

namespace {

// Offsets are kept to their low 32 bits, like every page length.
I32 Low32(int64_t offset) { return I32(static_cast<int32_t>(offset)); }

// llrintl rounds in the current rounding mode, which is never changed from
// round-to-nearest-even here.
int64_t RoundHalfEven(long double x) { return llrintl(x); }

}  // namespace

Point PolarPoint(Point centre, long double theta, int32_t rho) {
  KeepExtendedPrecision();
  const long double distance = rho;
  return {
      .x = (I32(centre.x) + Low32(RoundHalfEven(cosl(theta) * distance))).value(),
      .y = (I32(centre.y) + Low32(RoundHalfEven(sinl(theta) * distance))).value(),
  };
}

Point HubPoint(Point centre, long double theta, int32_t r) {
  constexpr int64_t kHubDivisor = 19;
  KeepExtendedPrecision();
  const long double radius = r;
  return {
      .x = (I32(centre.x) + Low32(RoundHalfEven(cosl(theta) * radius) / kHubDivisor)).value(),
      .y = (I32(centre.y) + Low32(RoundHalfEven(sinl(theta) * radius) / kHubDivisor)).value(),
  };
}

}  // namespace quorrin
