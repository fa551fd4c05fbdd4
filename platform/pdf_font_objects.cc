/*
 * Turns the embedded face into PDF objects and text into what they address. NextCharacter decodes
 * UTF-8 for PdfGlyphsOf, which maps each character to a two-byte glyph id and sums advances, and
 * for PdfMissingCharacter, which checks every character has a glyph. WritePdfFont writes the Type
 * 0 font, its CID font with widths, the descriptor, the compressed TrueType file, the ToUnicode
 * map and the licence, linked by reserved object numbers.
 */
#include "platform/pdf_font_objects.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quorrin {
namespace {

std::string_view BytesOf(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void PutName(std::string& out, std::string_view name) {
  out += '/';
  out += name;
}

// One character as UTF-16, in hex, for a ToUnicode map.
void PutUtf16(std::string& out, char32_t code) {
  char text[16];
  if (code < 0x10000) {
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(code));
  } else {
    // Above U+FFFF a surrogate pair: U+1F600 gives v = 0xF600, high 0xD800 + 0x3D and low 0xDC00 +
    // 0x200, so "D83DDE00".
    const char32_t v = code - 0x10000;
    std::snprintf(text, sizeof text, "%04X%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                  static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
  }
  out += text;
}

void PutGlyphId(std::string& out, uint16_t id) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(id));
  out += text;
}

// The next character of UTF-8 `text` from `i`, which moves past it; a byte
// that starts no well-formed character gives U+FFFD and moves one byte.
char32_t NextCharacter(std::string_view text, size_t& i) {
  // Reads text[i] at once, so i must be below text.size(), as both callers' loops keep it.
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t first = byte(i);
  // The lead byte's high bits give the length; a continuation byte or an invalid lead gives 0.
  int length = first < 0x80         ? 1
               : (first >> 5) == 6  ? 2
               : (first >> 4) == 14 ? 3
               : (first >> 3) == 30 ? 4
                                    : 0;
  if (length == 1) {
    ++i;
    return first;
  }
  // A sequence cut short by the end of the text is also replaced, moving one byte so the following
  // bytes are decoded again.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, so C3 A9 gives (0x03 << 6) |
  // 0x29 = U+00E9.
  char32_t code = first & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return code;
}

}  // namespace

std::string PdfToUnicodeMap(const PdfFontData& font) {
  // Sorted by glyph id so the map does not follow character order; 250 glyphs go in blocks of 100,
  // 100 and 50.
  std::vector<PdfGlyph> by_id(font.glyphs.begin(), font.glyphs.end());
  std::sort(by_id.begin(), by_id.end(),
            [](const PdfGlyph& a, const PdfGlyph& b) { return a.id < b.id; });
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries a block.
  for (size_t start = 0; start < by_id.size(); start += 100) {
    const size_t end = std::min(by_id.size(), start + 100);
    PutPdfInteger(map, static_cast<int64_t>(end - start));
    map += " beginbfchar\n";
    for (size_t i = start; i < end; ++i) {
      map += '<';
      PutGlyphId(map, by_id[i].id);
      map += "> <";
      PutUtf16(map, by_id[i].code);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

PdfGlyphRun PdfGlyphsOf(const PdfFontData& font, std::string_view text) {
  PdfGlyphRun run;
  for (size_t i = 0; i < text.size();) {
    const std::optional<PdfGlyph> glyph = FindPdfGlyph(font, NextCharacter(text, i));
    const uint16_t id = glyph ? glyph->id : 0;
    // High byte first, as Identity-H reads two-byte codes; with CIDToGIDMap /Identity the code is
    // the glyph id itself.
    run.ids += static_cast<char>(id >> 8);
    run.ids += static_cast<char>(id & 0xFF);
    run.advance += glyph ? glyph->width : font.notdef_width;
  }
  return run;
}

std::optional<char32_t> PdfMissingCharacter(const PdfFontData& font, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const char32_t code = NextCharacter(text, i);
    if (!FindPdfGlyph(font, code)) return code;
  }
  return std::nullopt;
}

PdfFontObjects WritePdfFont(PdfDocument& document, const PdfFontData& font, int font_number) {
  // All six numbers are reserved before anything is written so each object can refer forward;
  // every one is written below, as Finish requires, and font_number must already be reserved by
  // the caller.
  const int descendant = document.Reserve();
  const int descriptor = document.Reserve();
  const int file = document.Reserve();
  const int to_unicode = document.Reserve();
  const int licence = document.Reserve();
  const int licence_entry = document.Reserve();

  std::string body = "<< /Type /Font /Subtype /Type0 /BaseFont ";
  PutName(body, font.base_name);
  body += " /Encoding /Identity-H /DescendantFonts [";
  PutPdfInteger(body, descendant);
  body += " 0 R] /ToUnicode ";
  PutPdfInteger(body, to_unicode);
  body += " 0 R >>";
  document.WriteObject(font_number, body);

  std::vector<PdfGlyph> by_id(font.glyphs.begin(), font.glyphs.end());
  std::sort(by_id.begin(), by_id.end(),
            [](const PdfGlyph& a, const PdfGlyph& b) { return a.id < b.id; });
  body = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont ";
  PutName(body, font.base_name);
  body +=
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
  PutPdfInteger(body, descriptor);
  body += " 0 R /DW ";
  PutPdfInteger(body, font.notdef_width);
  body += " /W [";
  // One /W entry per glyph as "id [width]"; glyphs not listed take /DW, the .notdef width.
  for (const PdfGlyph& glyph : by_id) {
    PutPdfInteger(body, glyph.id);
    body += " [";
    PutPdfInteger(body, glyph.width);
    body += "] ";
  }
  body += "] /CIDToGIDMap /Identity >>";
  document.WriteObject(descendant, body);

  body = "<< /Type /FontDescriptor /FontName ";
  PutName(body, font.base_name);
  // Symbolic: its glyphs lie outside the standard Latin set.
  body += " /Flags 4 /FontBBox [";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) body += ' ';
    PutPdfInteger(body, font.bbox[i]);
  }
  body += "] /ItalicAngle 0 /Ascent ";
  PutPdfInteger(body, font.ascent);
  body += " /Descent ";
  PutPdfInteger(body, font.descent);
  body += " /CapHeight ";
  PutPdfInteger(body, font.cap_height);
  body += " /StemV 80 /FontFile2 ";
  PutPdfInteger(body, file);
  body += " 0 R >>";
  document.WriteObject(descriptor, body);

  std::string head = "<< /Length1 ";
  // The TrueType file's size before compression; WriteStream adds /Length for the compressed
  // bytes.
  PutPdfInteger(head, font.file_size);
  head += " /Filter /FlateDecode >>";
  document.WriteStream(file, head, BytesOf(font.deflated_file));

  document.WriteStream(to_unicode, "<< >>", PdfToUnicodeMap(font));

  head = "<< /Type /EmbeddedFile /Subtype /text#2Fplain /Params << /Size ";
  PutPdfInteger(head, font.licence_size);
  head += " >> /Filter /FlateDecode >>";
  document.WriteStream(licence, head, BytesOf(font.deflated_licence));

  body = "<< /Type /Filespec /F (";
  body += font.licence_name;
  body += ") /EF << /F ";
  PutPdfInteger(body, licence);
  body += " 0 R >> /Desc (The licence of the embedded face IPAGothic) >>";
  document.WriteObject(licence_entry, body);
  // The licence entry's number lets the catalog list it among the document's embedded files.
  return {.font = font_number, .licence_file = licence_entry};
}

}  // namespace quorrin
