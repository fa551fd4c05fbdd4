// The two ways a clock places a point around its centre.
#ifndef QUORRIN_WORKSHEET_POINT_RULES_H_
#define QUORRIN_WORKSHEET_POINT_RULES_H_

#include <cstdint>

#include "platform/canvas.h"
#include "worksheet/extended.h"

namespace quorrin {

// The point at page angle theta and distance rho from the centre:
// (cx + round(cos theta * rho), cy + round(sin theta * rho)), in 80-bit
// extended precision, rounding half to even. theta must be an angle that a
// clock forms (see CosSinOf).
Point PolarPoint(Point centre, Extended theta, int32_t rho);

// The point at page angle theta on the hub: the polar point at distance r,
// its offsets divided by 19 after rounding, truncating toward the centre.
Point HubPoint(Point centre, Extended theta, int32_t r);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_POINT_RULES_H_
