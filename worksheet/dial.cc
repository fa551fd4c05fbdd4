/*
 * Draws a clock's fixed face in a set order: numerals, then the rim, the sixty minute ticks, the
 * twelve hour ticks over them, and the hub ring. Positions come from PolarPoint with k times pi/30
 * or pi/6, where k runs from 1, so the last step lands on the 3 o'clock direction. Each part sets
 * its own pen width, and the hub ring's 6 is the width left on the canvas. The shorter DrawDial
 * overload draws with the default style.
 */
#include "worksheet/dial.h"

#include <string>

#include "worksheet/angles.h"
#include "worksheet/answer_text.h"
#include "worksheet/extended.h"
#include "worksheet/int32.h"
#include "worksheet/point_rules.h"

namespace quorrin {
namespace {

using angles::kPiOver30;
using angles::kPiOver6;

// Positions run k = 1 upward, so the last one is 2 pi, the 3 o'clock
// direction, and the numeral at position k is ((k + 2) mod 12) + 1.
bool Shown(NumeralSet set, int numeral) {
  // kQuarters keeps 3, 6, 9 and 12; kNone, and any value outside the switch, shows nothing.
  switch (set) {
    case NumeralSet::kAll:
      return true;
    case NumeralSet::kQuarters:
      return numeral % 3 == 0;
    case NumeralSet::kNone:
      break;
  }
  return false;
}

void DrawNumerals(Canvas& canvas, const SheetGeometry& g, Point c,
                  const std::array<const Graphic*, 12>& numerals, const DialStyle& style) {
  const I32 r = g.r;
  const I32 side = g.n;
  // Numerals stand inside the hour ticks by two thirds of a numeral square. With r = 120 and n =
  // 20 they are centred 120 - 10 - 12 = 98 from the centre.
  const I32 ring = r - r / 12 - 2 * (side / 3);
  if (style.written_numerals) {
    UseWrittenFace(canvas, side.value());
    canvas.font().SetColor(*style.written_numerals);
  }
  for (int k = 1; k <= 12; ++k) {
    // k = 1 gives 4, k = 10 gives 1, and k = 12, the 3 o'clock direction, gives 3.
    const int numeral = (k + 2) % 12 + 1;
    if (!Shown(style.numerals, numeral)) continue;
    const Point p = PolarPoint(c, k * kPiOver6, ring.value());
    if (style.written_numerals) {
      canvas.TextOut(p.x, p.y, std::to_string(numeral));
      continue;
    }
    // A picture is stretched into an n by n square centred on its point.
    const I32 left = I32(p.x) - side / 2;
    const I32 top = I32(p.y) - side / 2;
    canvas.StretchDraw({left.value(), top.value(), (left + side).value(), (top + side).value()},
                       numerals[numeral - 1]);
  }
  // The colour is reset only where it was set, so later text is black.
  if (style.written_numerals) canvas.font().SetColor(Color::kBlack);
}

void DrawRim(Canvas& canvas, I32 r, Point c) {
  canvas.MoveTo((I32(c.x) + r).value(), c.y);
  canvas.pen().SetWidth(8);
  // The sixtieth chord ends where the first began, closing the rim.
  for (int k = 1; k <= 60; ++k) canvas.LineTo(PolarPoint(c, k * kPiOver30, r.value()));
}

void DrawTicks(Canvas& canvas, I32 r, Point c, int count, Extended step, I32 length,
               int32_t width) {
  // Each tick runs inward from the rim by `length`, along its own angle.
  canvas.pen().SetWidth(width);
  for (int k = 1; k <= count; ++k) {
    canvas.MoveTo(PolarPoint(c, k * step, r.value()));
    canvas.LineTo(PolarPoint(c, k * step, (r - length).value()));
  }
}

void DrawHubRing(Canvas& canvas, I32 r, Point c) {
  // The ring begins r div 19 to the right of the centre, and the twelve chords follow HubPoint
  // around from there.
  canvas.MoveTo((I32(c.x) + r / 19).value(), c.y);
  canvas.pen().SetWidth(6);
  for (int k = 1; k <= 12; ++k) canvas.LineTo(HubPoint(c, k * kPiOver6, r.value()));
}

}  // namespace

void DrawDial(Canvas& canvas, const SheetGeometry& g, Point centre,
              const std::array<const Graphic*, 12>& numerals) {
  DrawDial(canvas, g, centre, numerals, {});
}

void DrawDial(Canvas& canvas, const SheetGeometry& g, Point centre,
              const std::array<const Graphic*, 12>& numerals, const DialStyle& style) {
  const I32 r = g.r;
  // Numerals go down first, so the rim and ticks are drawn over them.
  DrawNumerals(canvas, g, centre, numerals, style);
  DrawRim(canvas, r, centre);
  DrawTicks(canvas, r, centre, 60, kPiOver30, g.u, 4);    // minute ticks, hour positions too
  DrawTicks(canvas, r, centre, 12, kPiOver6, r / 12, 8);  // hour ticks over them
  DrawHubRing(canvas, r, centre);
}

}  // namespace quorrin
