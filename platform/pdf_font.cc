/*
 * Looks up a character's glyph by binary search, which holds only while glyphs stays sorted by
 * code ascending; a missing code gives nullopt.
 */
#include "platform/pdf_font.h"

#include <algorithm>

namespace quorrin {

std::optional<PdfGlyph> FindPdfGlyph(const PdfFontData& font, char32_t code) {
  const auto found =
      std::lower_bound(font.glyphs.begin(), font.glyphs.end(), code,
                       [](const PdfGlyph& glyph, char32_t wanted) { return glyph.code < wanted; });
  if (found == font.glyphs.end() || found->code != code) return std::nullopt;
  return *found;
}

}  // namespace quorrin
