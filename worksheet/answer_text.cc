#include "worksheet/answer_text.h"

#include <algorithm>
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

namespace {

// One code point from `text` at `at`, stepping past it; a byte that starts
// no UTF-8 sequence counts as a wide character of its own.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at++]);
  if (byte < 0x80) return byte;
  const int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  if (more == 0) return 0xFFFD;
  char32_t code = byte & (0x3F >> more);
  for (int i = 0; i < more && at < text.size(); ++i) {
    code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

int32_t HalfEmsOf(char32_t c) {
  const bool joins = (c >= 0x0300 && c <= 0x036F) || c == 0x200B || c == 0x200C || c == 0x200D ||
                     (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
                     (c >= 0xE0000 && c <= 0xE01EF) || c == 0x3099 || c == 0x309A;
  if (joins) return 0;
  const bool narrow = c < 0x1100 || (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0x2000 && c <= 0x206F);
  return narrow ? 1 : 2;
}

void WriteFitted(Canvas& canvas, const SheetGeometry& g, I32 left, I32 right,
                 std::string_view text) {
  const I32 width = right - left;
  canvas.font().Set(std::string(kAnswerFace),
                    FittedHeight(text, width.value(), AnswerFontHeight(g)));
  const I32 middle = left + width / 2;
  const NameHeaderBox box = NameHeaderBoxOf(g);
  canvas.TextOut(middle.value(), (I32(box.top) + GlyphHalfHeight(g)).value(), text);
}

}  // namespace

int32_t HalfEms(std::string_view text) {
  int32_t half_ems = 0;
  for (size_t at = 0; at < text.size();) half_ems += HalfEmsOf(NextCodePoint(text, at));
  return half_ems;
}

int32_t FittedHeight(std::string_view text, int32_t width, int32_t height) {
  const int64_t half_ems = HalfEms(text);
  int64_t fitted = height;
  if (half_ems > 0) fitted = std::min<int64_t>(fitted, int64_t{width} * 2 / half_ems);
  return static_cast<int32_t>(std::max<int64_t>(fitted, 1));
}

void WriteInNameSpace(Canvas& canvas, const SheetGeometry& g, std::string_view text) {
  // The glyphs bow 3 (r div 60) inward at most; a step down's room either
  // side keeps the text off them.
  const NameHeaderBox box = NameHeaderBoxOf(g);
  const I32 room = I32(g.r) / 13;
  WriteFitted(canvas, g, I32(box.left) + room, I32(box.right) - room, text);
}

void WriteBeforeNamePicture(Canvas& canvas, const SheetGeometry& g, std::string_view text) {
  // The picture starts 3 (w div 28) left of the middle; the band keeps the
  // page's w div 28 margin and as much again clear of the picture.
  const I32 margin = I32(g.w) / 28;
  const I32 picture_left = I32(g.w) / 2 - 3 * margin;
  WriteFitted(canvas, g, margin, picture_left - margin, text);
}

}  // namespace quorrin
