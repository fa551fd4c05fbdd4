// The face that PDF pages write text in: a subset of IPAGothic with the
// glyphs a sheet writes, made at build time (assets/make_pdf_font.py) and
// compiled in, so that every build embeds the same bytes.
#ifndef QUORRIN_PLATFORM_PDF_FONT_H_
#define QUORRIN_PLATFORM_PDF_FONT_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorrin {

// A character's glyph in the subset and its advance in thousandths of the
// em.
struct PdfGlyph {
  char32_t code = 0;
  uint16_t id = 0;
  uint16_t width = 0;
};

struct PdfFontData {
  std::string_view base_name;              // "ABCDEF+IPAGothic"
  std::span<const uint8_t> deflated_file;  // the TrueType file, zlib-compressed
  int32_t file_size = 0;                   // its size before compression
  int32_t glyph_count = 0;
  std::span<const PdfGlyph> glyphs;  // by character, ascending
  int32_t notdef_width = 0;          // glyph 0's advance
  // In thousandths of the em, as a PDF font descriptor gives them.
  int32_t ascent = 0;
  int32_t descent = 0;  // negative, below the baseline
  int32_t cap_height = 0;
  int32_t bbox[4] = {};
  // The face's licence, which goes with it wherever it is embedded.
  std::string_view licence_name;
  std::span<const uint8_t> deflated_licence;
  int32_t licence_size = 0;
};

const PdfFontData& EmbeddedPdfFont();

// The glyph of `code`, or nothing when the subset lacks it.
std::optional<PdfGlyph> FindPdfGlyph(const PdfFontData& font, char32_t code);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_FONT_H_
