/*
 * Draws the bracket glyph and places it in two spots: a pair under each clock for the answer, and
 * a pair around the name space at the top of the sheet. Every length comes from the sheet geometry
 * through I32 arithmetic. The glyph's steps across and down come from the radius alone, so both
 * pairs have the same size. DrawBracketGlyph sets no pen: DrawAnswerBrackets sets width 6 first,
 * while DrawNameHeader draws with whatever pen the canvas holds.
 */
#include "worksheet/brackets.h"

#include "worksheet/int32.h"

namespace quorrin {
namespace {

// The glyph's steps come from the sheet's radius, the same for every glyph.
I32 StepAcross(const SheetGeometry& g) { return I32(g.r) / 60; }
// With r = 130, h is 10 and d is 2, so the glyph is 50 pixels tall and bows 6 pixels outward.
I32 StepDown(const SheetGeometry& g) { return I32(g.r) / 13; }

// The name picture's height; it is three times as wide as high.
I32 NamePictureHeight(const SheetGeometry& g) { return I32(g.w) / 28; }

}  // namespace

void DrawBracketGlyph(Canvas& canvas, Point anchor, BracketSide side, int32_t d, int32_t h) {
  // The left bracket steps toward smaller x, so its middle bows left; every vertex is the tip plus
  // whole multiples of out and h.
  const I32 out = side == BracketSide::kLeft ? -I32(d) : I32(d);
  const I32 x0 = anchor.x;
  const I32 y0 = anchor.y;
  const I32 down = h;
  canvas.MoveTo(x0.value(), y0.value());
  // In units of d and h the vertices run (0,0), (2,1), (3,2), (3,3), (2,4), (0,5), so the glyph is
  // symmetric about its middle and both tips share the anchor's column.
  canvas.LineTo((x0 + 2 * out).value(), (y0 + down).value());
  canvas.LineTo((x0 + 3 * out).value(), (y0 + 2 * down).value());
  canvas.LineTo((x0 + 3 * out).value(), (y0 + 3 * down).value());
  canvas.LineTo((x0 + 2 * out).value(), (y0 + 4 * down).value());
  canvas.LineTo(x0.value(), (y0 + 5 * down).value());
}

int32_t AnswerBracketTop(const SheetGeometry& g, Point centre) {
  // r below the centre is the rim's lowest point, and the tips stand S div 18 further down.
  return (I32(centre.y) + I32(g.r) + I32(g.s) / 18).value();
}

void DrawAnswerBrackets(Canvas& canvas, const SheetGeometry& g, Point centre) {
  const I32 r = g.r;
  const int32_t top = AnswerBracketTop(g, centre);
  const int32_t d = StepAcross(g).value();
  const int32_t h = StepDown(g).value();
  canvas.pen().SetWidth(6);
  DrawBracketGlyph(canvas, {(I32(centre.x) - r).value(), top}, BracketSide::kLeft, d, h);
  DrawBracketGlyph(canvas, {(I32(centre.x) + r).value(), top}, BracketSide::kRight, d, h);
}

NameHeaderBox NameHeaderBoxOf(const SheetGeometry& g) {
  const I32 w = g.w;
  // The name space starts a sixth of r right of the page's middle. It ends the same inset short of
  // one picture height in from the right edge.
  const I32 inset = I32(g.r) / 6;
  return {.top = (I32(g.h) / 35).value(),
          .left = (w / 2 + inset).value(),
          .right = (w - NamePictureHeight(g) - inset).value()};
}

void DrawNameHeader(Canvas& canvas, const SheetGeometry& g, const Graphic* name_picture) {
  const NameHeaderBox box = NameHeaderBoxOf(g);
  const I32 middle = I32(g.w) / 2;
  const I32 height = NamePictureHeight(g);
  const I32 top = box.top;
  // The picture ends at the page's middle and is three heights wide, matching its shape, so the
  // left bracket stands the inset clear of it.
  canvas.StretchDraw(
      {(middle - 3 * height).value(), top.value(), middle.value(), (top + height).value()},
      name_picture);
  const int32_t d = StepAcross(g).value();
  const int32_t h = StepDown(g).value();
  DrawBracketGlyph(canvas, {box.left, box.top}, BracketSide::kLeft, d, h);
  DrawBracketGlyph(canvas, {box.right, box.top}, BracketSide::kRight, d, h);
}

}  // namespace quorrin
