// The bracket glyph, a parenthesis of five straight lines, and the two places
// it is used: under every clock for the answer, and after the "なまえ"
// picture at the top of the sheet for the child's name.
#ifndef QUORRIN_WORKSHEET_BRACKETS_H_
#define QUORRIN_WORKSHEET_BRACKETS_H_

#include <cstdint>

#include "platform/canvas.h"
#include "platform/graphic.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

enum class BracketSide { kLeft, kRight };  // which way the middle bows

// From the anchor (the top tip) down 5 h, bowing 3 d outward. Sets no pen.
void DrawBracketGlyph(Canvas& canvas, Point anchor, BracketSide side, int32_t d, int32_t h);

// Pen 6; the tips stand below the clock's leftmost and rightmost points,
// at AnswerBracketTop.
void DrawAnswerBrackets(Canvas& canvas, const SheetGeometry& g, Point centre);

// The height of the answer brackets' tips under the clock at `centre`:
// S div 18 below its rim.
int32_t AnswerBracketTop(const SheetGeometry& g, Point centre);

// The name header's box: the picture's top edge, which the brackets' tips
// share, and the tips of the left and right bracket around the name space.
struct NameHeaderBox {
  int32_t top;
  int32_t left;
  int32_t right;
};
NameHeaderBox NameHeaderBoxOf(const SheetGeometry& g);

// The name picture ending at the middle of the page, then the name space.
// Sets no pen: it draws with whatever the last clock, or the start-up
// canvas, left.
void DrawNameHeader(Canvas& canvas, const SheetGeometry& g, const Graphic* name_picture);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_BRACKETS_H_
