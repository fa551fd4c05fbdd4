// The embedded face as PDF objects: a Type 0 font over the TrueType subset,
// addressed by glyph id (Identity-H), with a ToUnicode map so that the text
// copies out as the characters it was written from, and the face's licence
// as a file embedded beside it.
#ifndef QUORRIN_PLATFORM_PDF_FONT_OBJECTS_H_
#define QUORRIN_PLATFORM_PDF_FONT_OBJECTS_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/pdf_document.h"
#include "platform/pdf_font.h"

namespace quorrin {

struct PdfFontObjects {
  int font = 0;          // the Type 0 font, for a resource dictionary
  int licence_file = 0;  // the object that names the licence as an embedded file
};

// Writes the font's objects into `document`, the Type 0 font as object
// `font_number`.
PdfFontObjects WritePdfFont(PdfDocument& document, const PdfFontData& font, int font_number);

// The ToUnicode map of every glyph of `font`.
std::string PdfToUnicodeMap(const PdfFontData& font);

// UTF-8 `text` as glyph ids, two bytes each, big-endian, and its advance in
// thousandths of the em. Characters the face lacks, and bytes that are not
// UTF-8, become glyph 0.
struct PdfGlyphRun {
  std::string ids;
  int64_t advance = 0;
};
PdfGlyphRun PdfGlyphsOf(const PdfFontData& font, std::string_view text);

// The first character of UTF-8 `text` that the face lacks (U+FFFD for bytes
// that are not UTF-8), or nothing when it has them all: whether the text
// can be written without a .notdef box.
std::optional<char32_t> PdfMissingCharacter(const PdfFontData& font, std::string_view text);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_FONT_OBJECTS_H_
