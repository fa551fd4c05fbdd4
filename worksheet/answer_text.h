// Text written into the brackets: a clock's time between its answer
// brackets, and "こたえ" in the name space of an answer key's header.
#ifndef QUORRIN_WORKSHEET_ANSWER_TEXT_H_
#define QUORRIN_WORKSHEET_ANSWER_TEXT_H_

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

// What the name space of an answer key says.
inline constexpr std::string_view kAnswerWord = "こたえ";

// The face a Japanese Windows printer has, which other surfaces replace with
// their own gothic.
inline constexpr std::string_view kAnswerFace = "ＭＳ ゴシック";

// ＭＳ ゴシック at four fifths of the bracket glyph's height (4 (r div 13)
// pixels), as tall as the handwritten "なまえ" beside the name space.
// "12じ59ふん", the widest time, is five ems, about 1.54 r, and so fits
// between a clock's brackets, 2 r apart, on any grid. The name header's
// glyphs are as tall as the answer brackets, so the one font serves both.
void SetAnswerFont(Canvas& canvas, const SheetGeometry& g);
int32_t AnswerFontHeight(const SheetGeometry& g);

// The written times' face at `height` pixels, assigned only where the
// canvas's font differs, so that a page writing in two sizes (the times and
// a minute ring) changes font only when it changes size.
void UseWrittenFace(Canvas& canvas, int32_t height);

// Centred between the clock's answer brackets, across and down.
void WriteAnswer(Canvas& canvas, const SheetGeometry& g, Point centre, std::string_view text);

// "こたえ" centred between the name header's brackets.
void WriteAnswerWord(Canvas& canvas, const SheetGeometry& g);

// How wide a line is in the written face, in half ems, counted the way the
// face draws it whatever the surface: a wide character (kana, kanji, an
// emoji) is a whole em, a narrow one (Latin letters, digits, spaces) half
// of one, and the marks that join or change the one before it nothing. The
// sum is one for every surface, so the size a line is shrunk to is too.
int32_t HalfEms(std::string_view text);

// The written face's height, at most `height` pixels, at which `text`
// fits `width` pixels: never below 1.
int32_t FittedHeight(std::string_view text, int32_t width, int32_t height);

// `text` (a child's name) centred between the name header's brackets in
// the written times' face, shrunk to fit between them when too long. It
// sets its font outright, so what it writes never hangs on the page before.
void WriteInNameSpace(Canvas& canvas, const SheetGeometry& g, std::string_view text);

// `text` centred in the top band left of the name picture, as large as the
// written times or shrunk to fit the band. Sets its font outright.
void WriteBeforeNamePicture(Canvas& canvas, const SheetGeometry& g, std::string_view text);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_ANSWER_TEXT_H_
