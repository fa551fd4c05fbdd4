// A lesson's clock face around the window's dial: the minute ring, 5 to 55
// in small figures outside the rim, for which the clock is drawn smaller
// inside the room the sheet gives it, and the colours that tell the hands
// and their numbers apart.
#ifndef QUORRIN_WORKSHEET_CLOCK_FACE_H_
#define QUORRIN_WORKSHEET_CLOCK_FACE_H_

#include <cstdint>

#include "platform/canvas.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

inline constexpr Color kHourHandColour = Color::kRed;
inline constexpr Color kMinuteHandColour = Color::kBlue;

// The minute ring of a sheet whose clocks have radius `sheet_r`: its
// figures are `height` pixels high in the written times' face, each centred
// `distance` from the clock's centre on its minute's tick, around a clock
// of radius `clock_r`. A figure is at most as wide as high (two half-width
// digits), so it lies within 3/4 height of its centre (half its diagonal
// is under 0.71 height), clear of the rim's pen (4 pixels outside the
// clock's radius) inside and within `sheet_r` outside: inside the room of
// the window's clock, which touches no neighbour, bracket or name header.
struct MinuteRing {
  int32_t height = 0;
  int32_t distance = 0;
  int32_t clock_r = 0;
};
MinuteRing MinuteRingFor(int32_t sheet_r);

// The lengths the clocks are drawn with: the sheet's own, or with the
// minute ring those of a clock of the ring's radius (r, u and n; the rest,
// and so the cells, brackets and header, stay the sheet's).
SheetGeometry ClockGeometry(const SheetGeometry& g, const ClockFace& face);

// The figures 5, 10, ..., 55 around the clock at `centre`, in `colour`.
// Sets the font where it differs and, for a colour, the font's colour,
// black again afterwards.
void DrawMinuteRing(Canvas& canvas, const SheetGeometry& g, Point centre, Color colour);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_CLOCK_FACE_H_
