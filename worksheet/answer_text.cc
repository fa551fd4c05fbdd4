#include "worksheet/answer_text.h"

#include <string>

#include "worksheet/brackets.h"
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
  // The brackets' tips stand r either side of the centre, so the space
  // between them is centred under the clock.
  const I32 top = AnswerBracketTop(g, centre);
  canvas.TextOut(centre.x, (top + GlyphHalfHeight(g)).value(), text);
}

void WriteAnswerWord(Canvas& canvas, const SheetGeometry& g) {
  const NameHeaderBox box = NameHeaderBoxOf(g);
  const I32 left = box.left;
  const I32 middle = left + (I32(box.right) - left) / 2;
  canvas.TextOut(middle.value(), (I32(box.top) + GlyphHalfHeight(g)).value(), kAnswerWord);
}

}  // namespace quorrin
