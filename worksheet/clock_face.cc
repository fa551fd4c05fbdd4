#include "worksheet/clock_face.h"

#include <string>

#include "worksheet/angles.h"
#include "worksheet/answer_text.h"
#include "worksheet/int32.h"
#include "worksheet/point_rules.h"

namespace quorrin {
namespace {

constexpr int32_t kRimHalfWidth = 4;  // the rim's pen is 8 wide

}  // namespace

MinuteRing MinuteRingFor(int32_t sheet_r) {
  const I32 r = sheet_r;
  // A tenth of the radius: 2 mm on a 4 x 3 sheet of A4, where the
  // numerals are 3.7 mm.
  const I32 height = r / 10;
  const I32 reach = (3 * height) / 4;  // from a figure's centre to its farthest corner, and more
  const I32 clock_r = r - kRimHalfWidth - 2 * reach;
  return {.height = height.value(),
          .distance = (clock_r + kRimHalfWidth + reach).value(),
          .clock_r = clock_r.value()};
}

SheetGeometry ClockGeometry(const SheetGeometry& g, const ClockFace& face) {
  if (!face.minute_ring) return g;
  SheetGeometry clock = g;
  const I32 r = MinuteRingFor(g.r).clock_r;
  clock.r = r.value();
  clock.u = (r / 20).value();
  clock.n = (r / 6).value();
  return clock;
}

void DrawMinuteRing(Canvas& canvas, const SheetGeometry& g, Point centre, Color colour) {
  const MinuteRing ring = MinuteRingFor(g.r);
  UseWrittenFace(canvas, ring.height);
  if (colour != Color::kBlack) canvas.font().SetColor(colour);
  for (int32_t minute = 5; minute < 60; minute += 5) {
    // The dial's tick positions run k = 1 to 60 from the 3 o'clock
    // direction, so minute m stands at k = m - 15, or m + 45 before it.
    const int32_t k = minute > 15 ? minute - 15 : minute + 45;
    const Point at = PolarPoint(centre, k * angles::kPiOver30, ring.distance);
    canvas.TextOut(at.x, at.y, std::to_string(minute));
  }
  if (colour != Color::kBlack) canvas.font().SetColor(Color::kBlack);
}

}  // namespace quorrin
