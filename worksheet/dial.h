// The fixed face of a clock: numerals, rim, minute and hour ticks, hub ring.
#ifndef QUORRIN_WORKSHEET_DIAL_H_
#define QUORRIN_WORKSHEET_DIAL_H_

#include <array>
#include <optional>

#include "platform/canvas.h"
#include "platform/graphic.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

// numerals[0] is the picture of 1. Sets only the pen width (8, 4, 8, 6) and
// leaves it at 6, the current position on the hub ring's start.
void DrawDial(Canvas& canvas, const SheetGeometry& g, Point centre,
              const std::array<const Graphic*, 12>& numerals);

// How a lesson's dial differs from the window's; the defaults are its dial.
struct DialStyle {
  NumeralSet numerals = NumeralSet::kAll;  // the ticks stay whichever are left out
  // The numerals written in this colour in the written times' face, as
  // tall as a numeral square, instead of drawn as pictures: a picture
  // cannot take a colour.
  std::optional<Color> written_numerals;
};

// As above, with the style's numerals. Written numerals set the font where
// it differs, and its colour, black again after them.
void DrawDial(Canvas& canvas, const SheetGeometry& g, Point centre,
              const std::array<const Graphic*, 12>& numerals, const DialStyle& style);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_DIAL_H_
