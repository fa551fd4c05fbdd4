// The fixed face of a clock: numerals, rim, minute and hour ticks, hub ring.
#ifndef QUORRIN_WORKSHEET_DIAL_H_
#define QUORRIN_WORKSHEET_DIAL_H_

#include <array>

#include "platform/canvas.h"
#include "platform/graphic.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

// numerals[0] is the picture of 1. Sets only the pen width (8, 4, 8, 6) and
// leaves it at 6, the current position on the hub ring's start.
void DrawDial(Canvas& canvas, const SheetGeometry& g, Point centre,
              const std::array<const Graphic*, 12>& numerals);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_DIAL_H_
