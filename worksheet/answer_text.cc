#include "worksheet/answer_text.h"

#include <string>

#include "worksheet/int32.h"

namespace quorrin {
namespace {

// The bracket glyph is 5 (r div 13) tall; text is centred on its middle.
I32 GlyphHalfHeight(const SheetGeometry& g) { return (5 * (I32(g.r) / 13)) / 2; }

}  // namespace

int32_t AnswerFontHeight(const SheetGeometry& g) { return (4 * (I32(g.r) / 13)).value(); }

void SetAnswerFont(Canvas& canvas, const SheetGeometry& g) {
  canvas.font().Set(std::string(kAnswerFace), AnswerFontHeight(g));
}

void UseWrittenFace(Canvas& canvas, int32_t height) {
  const FontState& font = canvas.font().state();
  if (font.face == kAnswerFace && font.height == height) return;
  canvas.font().Set(std::string(kAnswerFace), height);
}

void WriteAnswer(Canvas& canvas, const SheetGeometry& g, Point centre, std::string_view text) {
  // The brackets' tips stand r either side of the centre, S div 18 below
  // the rim, so the space between them is centred under the clock.
  const I32 top = I32(centre.y) + I32(g.r) + I32(g.s) / 18;
  canvas.TextOut(centre.x, (top + GlyphHalfHeight(g)).value(), text);
}

void WriteAnswerWord(Canvas& canvas, const SheetGeometry& g) {
  const I32 w = g.w;
  const I32 inset = I32(g.r) / 6;
  const I32 left = w / 2 + inset;
  const I32 right = w - w / 28 - inset;
  const I32 middle = left + (right - left) / 2;
  const I32 top = I32(g.h) / 35;
  canvas.TextOut(middle.value(), (top + GlyphHalfHeight(g)).value(), kAnswerWord);
}

}  // namespace quorrin
