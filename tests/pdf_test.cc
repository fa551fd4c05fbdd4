// PDF documents as the PDF printer writes them, read back as a reader
// would: through the cross-reference table, with the streams inflated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/jpeg_graphic.h"
#include "platform/output_sink.h"
#include "platform/pdf_document.h"
#include "platform/pdf_font.h"
#include "platform/pdf_font_objects.h"
#include "platform/pdf_pictures.h"
#include "platform/pdf_printer.h"
#include "platform/pdf_surface.h"
#include "platform/string_sink.h"
#include "tests/test_support.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  // The search restarts one byte after each hit, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Inflates a zlib stream in 64 KiB chunks. The loop ends on any result other than Z_OK, and the
// expectation then requires Z_STREAM_END, so truncated or corrupt data fails the test.
std::string Inflate(const std::string& data) {
  z_stream stream{};
  EXPECT_EQ(inflateInit(&stream), Z_OK);
  // zlib's next_in is not const, but inflate only reads from it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  int result = Z_OK;
  while (result == Z_OK) {
    char buffer[65536];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    // Appends only the part of the buffer that inflate filled: its size less what is still free.
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  EXPECT_EQ(result, Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

// A document read through its cross-reference table; each object's offset
// must be where its "N 0 obj" starts.
struct ReadPdf {
  // Checks the header, takes the offset after the last "startxref\n" and requires "xref\n" there.
  // It then reads each object through its 20-byte entry, whose first 10 digits are the offset.
  explicit ReadPdf(std::string file) : bytes(std::move(file)) {
    EXPECT_EQ(bytes.rfind("%PDF-1.4\n", 0), 0u);
    const size_t startxref = bytes.rfind("startxref\n");
    EXPECT_NE(startxref, std::string::npos);
    // Returning here lets a file without startxref fail on the expectation above instead of on a
    // bad substr.
    if (startxref == std::string::npos) return;
    const size_t table = std::stoull(bytes.substr(startxref + 10));
    EXPECT_EQ(bytes.compare(table, 5, "xref\n"), 0);
    std::smatch head;
    const std::string rest = bytes.substr(table);
    EXPECT_TRUE(std::regex_search(rest, head, std::regex("^xref\n0 (\\d+)\n")));
    const int size = std::stoi(head[1]);
    for (int n = 1; n < size; ++n) {
      // Entry n starts 20·n bytes after the "xref\n0 N\n" header; for "xref\n0 5\n" (9 bytes),
      // entry 3 is at table + 69. Entry 0 heads the free list, so the loop starts at 1.
      const size_t entry = table + head[0].length() + 20 * static_cast<size_t>(n);
      const size_t offset = std::stoull(bytes.substr(entry, 10));
      const std::string start = std::to_string(n) + " 0 obj\n";
      EXPECT_EQ(bytes.compare(offset, start.size(), start), 0) << "object " << n;
      const size_t end = bytes.find("endobj\n", offset);
      // Stores each object's body, between its "N 0 obj\n" line and the next "endobj\n".
      objects[n] = bytes.substr(offset + start.size(), end - offset - start.size());
    }
    // From "trailer\n" to the end of the file, which includes /Root.
    trailer = bytes.substr(bytes.find("trailer\n"));
  }

  // The object that `key` names in `dictionary` ("/Pages 2 0 R" gives 2).
  static int Ref(const std::string& dictionary, const std::string& key) {
    std::smatch m;
    // The key is a regex pattern, which is why callers escape brackets and parentheses. An absent
    // key gives 0, a number no object is read under.
    if (!std::regex_search(dictionary, m, std::regex(key + "\\s*(\\d+) 0 R"))) return 0;
    return std::stoi(m[1]);
  }

  std::string Stream(int n) const {
    const std::string& object = objects.at(n);
    const size_t start = object.find("stream\n") + 7;
    const size_t end = object.rfind("\nendstream");
    const std::string data = object.substr(start, end - start);
    // The data is inflated only if /FlateDecode appears before it, that is, in the stream's
    // dictionary, so compressed bytes that happen to spell the word do not count.
    return object.find("/FlateDecode") < start ? Inflate(data) : data;
  }

  std::vector<int> Pages() const {
    // Follows the trailer's /Root to the catalog and then its /Pages tree. Only refs in the tree's
    // own /Kids array are read, up to the first ']'.
    const std::string& tree = objects.at(Ref(objects.at(Ref(trailer, "/Root")), "/Pages"));
    std::vector<int> pages;
    const std::string kids = tree.substr(tree.find("/Kids ["));
    std::regex ref("(\\d+) 0 R");
    for (auto it = std::sregex_iterator(kids.begin(), kids.begin() + kids.find(']'), ref);
         it != std::sregex_iterator(); ++it) {
      pages.push_back(std::stoi((*it)[1]));
    }
    return pages;
  }

  std::string Content(size_t page) const {
    // The page is counted from 0 in /Kids order.
    return Stream(Ref(objects.at(Pages().at(page)), "/Contents"));
  }

  std::string bytes;
  std::map<int, std::string> objects;
  std::string trailer;
};

// Each callback draws one job, which is ended, so it becomes a page. The result is only what the
// sink holds after Finish has committed.
std::string Print(const FilePage& page, const std::vector<std::function<void(Canvas&)>>& jobs) {
  StringSink sink;
  PdfPrinter printer(sink, page);
  for (const auto& draw : jobs) {
    PrintJob job(printer);
    draw(printer.GetCanvas());
    job.End();
  }
  printer.Finish();
  return sink.TakeCommitted();
}

// 100 x 50 pixels at 72 dpi: one pixel a point.
constexpr FilePage kSmallPage{.paper = {100, 50}, .printable = {100, 50}, .dpi = 72};

std::string DrawnContent(const std::function<void(Canvas&)>& draw) {
  return ReadPdf(Print(kSmallPage, {draw})).Content(0);
}

// The drawing after the page's own set-up (caps, joins, placement, clip).
std::string Drawing(const std::string& content) {
  // " re W n\n" ends the page's clip set-up and is 8 bytes long, so what follows is exactly the
  // drawing.
  return content.substr(content.find(" re W n\n") + 8);
}

// Values are rounded to `decimals` places and written without trailing zeros or point. −1/4000 at
// 3 places rounds to "0" with no minus sign, 9999/10000 rounds up to "1", and 2/3 rounds its sixth
// digit up.
TEST(PdfNumbersTest, ExactDecimalsWithNoMoreDigitsThanNeeded) {
  const struct {
    int64_t numerator, denominator;
    int decimals;
    const char* written;
  } kCases[] = {
      {3, 2, 6, "1.5"},
      {-1, 2, 6, "-0.5"},
      {1, 3, 6, "0.333333"},
      {72, 600, 6, "0.12"},
      {-72, 600, 6, "-0.12"},
      {2, 3, 6, "0.666667"},
      {-1, 4000, 3, "0"},
      {9999, 10000, 3, "1"},
      {4093, 2000, 4, "2.0465"},
      {0, 7, 6, "0"},
      {1509, 1, 6, "1509"},
      {-3, 1, 6, "-3"},
      {int64_t{1} << 40, 1, 6, "1099511627776"},
  };
  for (const auto& c : kCases) {
    std::string out;
    PutPdfRational(out, c.numerator, c.denominator, c.decimals);
    EXPECT_EQ(out, c.written) << c.numerator << "/" << c.denominator;
  }
}

TEST(PdfTest, TheFileIsWellFormedAndTheSameEveryTime) {
  const auto draw = [](Canvas& canvas) {
    canvas.MoveTo(3, 4);
    canvas.LineTo(30, 40);
  };
  const std::string first = Print(kSmallPage, {draw, draw});
  // Printing the same jobs twice must give identical bytes, which is why no /ID, date or /Producer
  // may appear.
  EXPECT_EQ(first, Print(kSmallPage, {draw, draw}));
  const ReadPdf pdf(first);
  EXPECT_EQ(pdf.Pages().size(), 2u);
  EXPECT_THAT(pdf.objects.at(ReadPdf::Ref(pdf.trailer, "/Root")), HasSubstr("/Type /Catalog"));
  EXPECT_THAT(first, Not(HasSubstr("/ID")));
  EXPECT_THAT(first, Not(HasSubstr("Date")));
  EXPECT_THAT(first, Not(HasSubstr("/Producer")));
  // Each stream's /Length is its byte count, whether given directly or by
  // reference.
  for (const auto& [n, object] : pdf.objects) {
    const size_t start = object.find("stream\n");
    if (start == std::string::npos) continue;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(object, m, std::regex("/Length (\\d+)( 0 R)?")));
    // With " 0 R", m[1] is the number of an object whose body holds the length; otherwise it is
    // the length itself.
    const std::string length = m[2].matched ? pdf.objects.at(std::stoi(m[1])) : std::string(m[1]);
    // The data runs from just after "stream\n" (7 bytes) to the "\nendstream" that ends it.
    EXPECT_EQ(std::stoull(length), object.rfind("\nendstream") - start - 7) << "object " << n;
  }
}

TEST(PdfTest, ThePageIsThePaperInPointsWithThePrintableAreaInPlace) {
  const struct {
    FilePage page;
    const char* media_box;
    const char* placement;  // the content's first cm
  } kCases[] = {
      // A4 at 600 dpi: 4960 x 7014 pixels of paper, 100 of margin.
      {PaperPage(PaperSize::kA4, 600, false), "[0 0 595 842]", "0.12 0 0 -0.12 12.06 829.94 cm"},
      {PaperPage(PaperSize::kA4, 600, true), "[0 0 842 595]", "0.12 0 0 -0.12 12.06 582.94 cm"},
      {PaperPage(PaperSize::kB5, 300, false), "[0 0 516 729]", "0.24 0 0 -0.24 12.12 716.88 cm"},
      // The printable area alone: no margins.
      {FilePage{.paper = {200, 300}, .printable = {200, 300}, .dpi = 600}, "[0 0 24 36]",
       "0.12 0 0 -0.12 0.06 35.94 cm"},
  };
  for (const auto& c : kCases) {
    const ReadPdf pdf(Print(c.page, {[](Canvas&) {}}));
    EXPECT_THAT(pdf.objects.at(pdf.Pages().at(0)),
                HasSubstr(std::string("/MediaBox ") + c.media_box));
    const std::string content = pdf.Content(0);
    EXPECT_THAT(content, HasSubstr(c.placement));
    // The clip covers the printable pixels measured from their edges: pixel i spans i − 0.5 to i +
    // 0.5.
    std::string clip = "-0.5 -0.5 " + std::to_string(c.page.printable.width) + " " +
                       std::to_string(c.page.printable.height) + " re W n\n";
    EXPECT_THAT(content, HasSubstr(clip));
  }
}

TEST(PdfTest, LinesWithOnePenMakeOnePathOfIntegerPoints) {
  const std::string drawing = Drawing(DrawnContent([](Canvas& canvas) {
    canvas.pen().SetWidth(3);
    canvas.MoveTo(1, 2);
    canvas.LineTo(10, 2);
    canvas.LineTo(10, 20);  // continues: only its end
    canvas.MoveTo(-5, 7);
    canvas.LineTo(5, 7);  // a new piece of the same path
    canvas.pen().SetWidth(0);
    canvas.LineTo(6, 8);  // a new pen ends the path; width 0 strokes 1
  }));
  // Successive LineTo calls extend one path, each on its own line, and MoveTo starts a new subpath
  // in it. A pen change strokes the path with S and restarts from the current point 5 7 at width
  // 1.
  EXPECT_EQ(drawing, "3 w\n1 2 m 10 2 l\n10 20 l\n-5 7 m 5 7 l\nS\n1 w\n5 7 m 6 8 l\nS\n");
}

TEST(PdfTest, ColoursAreWhateverThePenAndBrushHold) {
  const std::string drawing = Drawing(DrawnContent([](Canvas& canvas) {
    canvas.pen().SetColor(Color::kWhite);
    canvas.LineTo(4, 4);
    canvas.pen().SetColor(static_cast<Color>(0x336699));
    canvas.brush().Set(BrushStyle::kSolid, static_cast<Color>(0x808080));
    const Point triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    canvas.Polygon(triangle);
    canvas.pen().SetColor(Color::kBlack);
    canvas.brush().Set(BrushStyle::kSolid, Color::kWhite);
    canvas.Polygon(triangle);
  }));
  // Equal components are written as grey (G, g): 0x336699 is 51/255, 102/255 and 153/255, and
  // 0x808080 is 128/255, written 0.502. Polygons close, fill even-odd and stroke with b*, and the
  // first line starts at 0 0.
  EXPECT_EQ(drawing,
            "1 G\n0 0 m 4 4 l\nS\n"
            "0.2 0.4 0.6 RG\n0.502 g\n0 0 m 8 0 l 0 8 l b*\n"
            "0 G\n1 g\n0 0 m 8 0 l 0 8 l b*\n");
}

TEST(PdfTest, TextIsWrittenInItsOwnColour) {
  StringSink sink;
  PdfDocument document(sink);
  PdfResources resources(document);
  // The surface is driven without a printer, so the document, resources and sink must each be
  // finished and committed by hand, in this order.
  PdfSurface surface(document, resources, kSmallPage);
  FontState font;
  font.color = Color::kRed;
  surface.Text({20, 20}, "1", font);
  font.color = Color::kBlack;
  surface.Text({20, 40}, "2", font);
  surface.FinishPage(1);
  resources.Finish();
  document.Finish(1);
  sink.Commit();
  const std::string file = sink.TakeCommitted();
  // This relies on the page's content being the file's first stream.
  const size_t start = file.find("stream\n") + 7;
  const std::string drawing =
      Drawing(Inflate(file.substr(start, file.find("\nendstream") - start)));
  EXPECT_EQ(drawing.find("1 0 0 rg\nBT "), 0u) << drawing;
  // Switching back to black sets the fill colour between the two text objects.
  EXPECT_NE(drawing.find("ET\n0 g\nBT "), std::string::npos) << drawing;
}

TEST(PdfTest, EachPictureIsEmbeddedOnceAndFillsItsRectangleFromItsEdges) {
  const auto& pictures = test::TestPictures().sheet();
  const Graphic* numeral = pictures.numerals[2];
  const Graphic* name = pictures.name;
  const auto draw = [&](Canvas& canvas) {
    canvas.StretchDraw({10, 20, 42, 52}, numeral);
    canvas.StretchDraw({-3, 0, 5, 4}, numeral);
    canvas.StretchDraw({0, 0, 276, 109}, name);
  };
  const ReadPdf pdf(Print(kSmallPage, {draw, draw}));
  // Two pictures drawn twice on each of two pages are embedded as just two image objects, reused
  // by name.
  EXPECT_EQ(Count(pdf.bytes, "/Subtype /Image"), 2u);
  // The rectangle {10, 20, 42, 52} is 32 × 32 pixels placed from its edges at 10 − 0.5 and 52 −
  // 0.5. The flipped height −32 draws the image upright in the page's downward y.
  EXPECT_EQ(Drawing(pdf.Content(1)),
            "q 32 0 0 -32 9.5 51.5 cm /Im1 Do Q\n"
            "q 8 0 0 -4 -3.5 3.5 cm /Im1 Do Q\n"
            "q 276 0 0 -109 -0.5 108.5 cm /Im2 Do Q\n");
  // The name picture is its own JPEG file; the numeral a small indexed image.
  const auto& jpeg = dynamic_cast<const JpegGraphic&>(*name);
  bool found_jpeg = false;
  for (const auto& [n, object] : pdf.objects) {
    if (object.find("/DCTDecode") != std::string::npos) {
      found_jpeg = true;
      // The JPEG's bytes are embedded unchanged and left to DCTDecode.
      EXPECT_EQ(pdf.Stream(n),
                std::string(reinterpret_cast<const char*>(jpeg.File().data()), jpeg.File().size()));
      EXPECT_THAT(object, HasSubstr("/Width 276 /Height 109"));
      EXPECT_THAT(object, HasSubstr("/ColorSpace /DeviceRGB"));
    }
    if (object.find("/Indexed") != std::string::npos) {
      EXPECT_THAT(object, HasSubstr("/BitsPerComponent 4"));
      // At 4 bits a sample, each 32-pixel row takes 16 bytes.
      EXPECT_EQ(pdf.Stream(n).size(), 32u * 16);  // 32 rows of 32 4-bit samples
    }
  }
  EXPECT_TRUE(found_jpeg);
}

TEST(PdfPicturesTest, PalettesByTheNumberOfColoursAndRowsStartOnAByte) {
  const struct {
    RgbImage image;
    const char* colour_space;
    const char* samples;  // inflated, in hex
  } kCases[] = {
      {{3, 2, {0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0}},
       "[/Indexed /DeviceRGB 1 <000000ffffff>] /BitsPerComponent 1",
       "40c0"},  // 010 and 110, each padded to a byte
      {{3, 1, {1, 1, 1, 2, 2, 2, 3, 3, 3}},
       "[/Indexed /DeviceRGB 2 <010101020202030303>] /BitsPerComponent 2",
       "18"},
  };
  // The palette size picks the bits per sample: 2 colours take 1 bit and 3 colours take 2. Three
  // indices 0, 1 and 2 at 2 bits are 00 01 10, padded to 0x18.
  for (const auto& c : kCases) {
    const RgbGraphic graphic(c.image);
    const PdfImage image = MakePdfImage(graphic, c.image);
    EXPECT_THAT(image.dictionary, HasSubstr(c.colour_space));
    std::string hex;
    PutPdfHexString(hex, Inflate(image.data));
    EXPECT_EQ(hex, std::string("<") + c.samples + ">");
  }
  std::vector<uint8_t> many;
  // Colour i is (i mod 256, i / 256, 7), giving 300 distinct colours. That is more than an indexed
  // palette's 256 entries, so the image falls back to plain DeviceRGB.
  for (int i = 0; i < 300; ++i) many.insert(many.end(), {uint8_t(i), uint8_t(i / 256), 7});
  const RgbImage rgb{300, 1, many};
  EXPECT_THAT(MakePdfImage(RgbGraphic(rgb), rgb).dictionary, HasSubstr("/DeviceRGB /Bits"));
}

TEST(PdfPicturesTest, JpegComponentsFromTheFrameHeader) {
  const std::vector<uint8_t> grey = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0,
                                     11,   8,    0,    1,    0, 1, 1, 1, 0x11, 0};
  EXPECT_EQ(JpegComponents(grey), 1);
  const std::vector<uint8_t> no_frame = {0xFF, 0xD8, 0xFF, 0xDA, 0, 2};
  // Without a frame header the component count is 0.
  EXPECT_EQ(JpegComponents(no_frame), 0);
  const auto& name = dynamic_cast<const JpegGraphic&>(*test::TestPictures().sheet().name);
  EXPECT_EQ(JpegComponents(name.File()), 3);
}

TEST(PdfTest, TextIsTheEmbeddedFaceCentredAndCopiesOutAsItsCharacters) {
  const ReadPdf pdf(Print(kSmallPage, {[](Canvas& canvas) {
                            canvas.font().Set("ＭＳ ゴシック", 20);
                            canvas.TextOut(50, 25, "3じ");
                          }}));
  const PdfFontData& font = EmbeddedPdfFont();
  const PdfGlyph three = *FindPdfGlyph(font, U'3');
  const PdfGlyph ji = *FindPdfGlyph(font, U'じ');
  // Advance 500 + 1000 thousandths of 20 pixels: 30, so the left is 35;
  // the baseline (880 - 120) / 2000 of 20 below the centre.
  char ids[16];
  std::snprintf(ids, sizeof ids, "<%04x%04x>", three.id, ji.id);
  // The text matrix's −1 turns the glyphs upright again inside the page's flipped placement. Glyph
  // ids go in as four hex digits each, for Identity-H.
  EXPECT_EQ(Drawing(pdf.Content(0)),
            std::string("BT /F1 20 Tf 1 0 0 -1 35 32.6 Tm ") + ids + " Tj ET\n");
  const std::string& type0 = pdf.objects.at(ReadPdf::Ref(
      pdf.objects.at(ReadPdf::Ref(pdf.objects.at(pdf.Pages()[0]), "/Resources")), "/F1"));
  EXPECT_THAT(type0, HasSubstr("/Subtype /Type0"));
  EXPECT_THAT(type0, HasSubstr("/Encoding /Identity-H"));
  const std::string to_unicode = pdf.Stream(ReadPdf::Ref(type0, "/ToUnicode"));
  char mapping[32];
  std::snprintf(mapping, sizeof mapping, "<%04X> <3058>", ji.id);
  // The ToUnicode map sends じ's glyph back to U+3058, so copied text comes out as its characters.
  EXPECT_THAT(to_unicode, HasSubstr(mapping));
  // The face's file, and its licence beside it.
  const int descendant = ReadPdf::Ref(type0, "/DescendantFonts \\[");
  const std::string& descriptor =
      pdf.objects.at(ReadPdf::Ref(pdf.objects.at(descendant), "/FontDescriptor"));
  EXPECT_EQ(pdf.Stream(ReadPdf::Ref(descriptor, "/FontFile2")).substr(0, 4),
            std::string("\0\1\0\0", 4));
  const std::string& catalog = pdf.objects.at(ReadPdf::Ref(pdf.trailer, "/Root"));
  // The licence is attached to the catalog as an embedded file. The escaped parentheses match its
  // name as a PDF string, and the ref after it is the file specification.
  const int licence_entry = ReadPdf::Ref(catalog, "\\(IPA_Font_License.txt\\)");
  ASSERT_NE(licence_entry, 0);
  EXPECT_THAT(pdf.Stream(ReadPdf::Ref(pdf.objects.at(licence_entry), "/F")), HasSubstr("IPA"));
}

TEST(PdfTest, ADocumentWithoutTextHasNoFace) {
  const std::string file = Print(kSmallPage, {[](Canvas& canvas) { canvas.LineTo(3, 3); }});
  // With no text drawn, neither font objects nor the licence are written.
  EXPECT_THAT(file, Not(HasSubstr("/Font")));
  EXPECT_THAT(file, Not(HasSubstr("License")));
}

TEST(PdfFontTest, GlyphsOfTextAndWhatTheFaceLacks) {
  const PdfFontData& font = EmbeddedPdfFont();
  const struct {
    std::string_view text;
    size_t glyphs;
    int64_t advance;
    bool all_found;
  } kCases[] = {
      {"12:30", 5, 2500, true},
      {"こたえ", 3, 3000, true},
      {"3時半", 3, 2500, true},
      {"鳥", 1, font.notdef_width, false},            // not in the subset
      {"\xE3\x81", 2, 2 * font.notdef_width, false},  // a character cut short: each byte
      {"\xFF"
       "1",
       2, font.notdef_width + 500, false},  // a byte no UTF-8 starts with
  };
  for (const auto& c : kCases) {
    const PdfGlyphRun run = PdfGlyphsOf(font, c.text);
    // ids holds two bytes per glyph. The advance is in thousandths of an em: digits and the colon
    // count 500 each and kana and kanji 1000, so "3時半" gives 500 + 1000 + 1000.
    EXPECT_EQ(run.ids.size(), 2 * c.glyphs) << c.text;
    EXPECT_EQ(run.advance, c.advance) << c.text;
    bool all_found = true;
    for (size_t i = 0; i < run.ids.size(); i += 2) {
      // A glyph whose id bytes are both zero is the face's .notdef: the character was not found.
      if (run.ids[i] == 0 && run.ids[i + 1] == 0) all_found = false;
    }
    EXPECT_EQ(all_found, c.all_found) << c.text;
  }
}

TEST(PdfFontTest, TheFirstCharacterTheFaceLacks) {
  const PdfFontData& font = EmbeddedPdfFont();
  const struct {
    std::string_view text;
    std::optional<char32_t> missing;
  } kCases[] = {
      {"12:30", std::nullopt},
      {"こたえ\u3000アオイ Bob 3", std::nullopt},  // what names are usually written in
      {"3時半", std::nullopt},                     // the sheets' own kanji
      {"たろう鳥", U'鳥'},
      {"\U0001F338 さくら", U'\U0001F338'},  // an emoji, beyond the BMP
      {"あ\u200Dい鳥", U'\u200D'},           // the first of two, though it shows nothing
      {"\xE3\x81", U'\uFFFD'},               // a character cut short
  };
  // Gives the first character the face lacks, or nullopt when every one is found. A cut-short
  // UTF-8 sequence reports U+FFFD.
  for (const auto& c : kCases) EXPECT_EQ(PdfMissingCharacter(font, c.text), c.missing) << c.text;
}

// A box for a letter of a child's name is a wrong sheet: the text is
// refused, naming its character, and the document is not written.
TEST(PdfTest, TextTheFaceLacksIsRefusedAndTheDocumentNotWritten) {
  StringSink sink;
  std::string message;
  try {
    PdfPrinter printer(sink, kSmallPage);
    {
      PrintJob job(printer);
      printer.GetCanvas().TextOut(50, 25, "たろう");
      job.End();
    }
    PrintJob job(printer);
    printer.GetCanvas().TextOut(50, 25, "半田 はな");
    job.End();
    printer.Finish();
  } catch (const Error& refused) {
    message = refused.what();
  }
  // The second job is refused, and the message names the text, the missing character and its code
  // point.
  EXPECT_THAT(message, HasSubstr("「半田 はな」の「田」(U+7530)"));
  // The first page was fine, yet nothing is committed once any text is refused.
  EXPECT_TRUE(sink.TakeCommitted().empty());
}

TEST(PdfTest, ACancelledJobLeavesNoPageAndARunOfThemNoFile) {
  StringSink sink;
  {
    PdfPrinter printer(sink, kSmallPage);
    {
      PrintJob job(printer);
      printer.GetCanvas().LineTo(5, 5);
    }  // cancelled
    // A run of only cancelled jobs commits no file at all.
    printer.Finish();
  }
  EXPECT_EQ(sink.TakeCommitted(), "");

  PdfPrinter printer(sink, kSmallPage);
  {
    PrintJob job(printer);
    printer.GetCanvas().LineTo(5, 5);
  }  // cancelled
  {
    PrintJob job(printer);
    printer.GetCanvas().LineTo(7, 9);
    job.End();
  }
  printer.Finish();
  // The cancelled job before it leaves no page, so only the ended job is counted.
  EXPECT_EQ(printer.pages(), 1);
  const ReadPdf pdf(sink.TakeCommitted());
  ASSERT_EQ(pdf.Pages().size(), 1u);
  EXPECT_THAT(pdf.Content(0), HasSubstr("7 9 l"));
  EXPECT_THAT(pdf.Content(0), Not(HasSubstr("5 5 l")));
}

// Fails every write after the first `allowed` bytes, as a full disk does.
class FullSink final : public OutputSink {
 public:
  explicit FullSink(size_t allowed) : allowed_(allowed) {}
  // Fails once the total would pass the allowed count, and counts nothing for the failed write.
  void Write(std::string_view bytes) override {
    if (written_ + bytes.size() > allowed_)
      throw Error("cannot write full: No space left on device");
    written_ += bytes.size();
  }
  void Commit() override { ++commits; }
  void Rollback() noexcept override { ++rollbacks; }
  const std::string& Name() const override { return name_; }
  int commits = 0;
  int rollbacks = 0;

 private:
  size_t allowed_;
  size_t written_ = 0;
  std::string name_ = "full";
};

TEST(PdfTest, AFailedWriteFailsTheJobAndTheDocumentIsNeverCommitted) {
  // With 0 allowed the very first write fails; with 100000 the failure comes partway through the
  // five sheets.
  for (const size_t allowed : {size_t{0}, size_t{100000}}) {
    FullSink sink(allowed);
    PdfPrinter printer(sink, PaperPage(PaperSize::kA4, 600, false));
    ProblemTimes times(test::CountingFrom(1));
    const auto print = [&] {
      for (int sheet = 0; sheet < 5; ++sheet) {
        PrintWorksheet(printer, {30, 30, [] { return 5; }}, test::TestPictures().sheet(), times);
      }
      printer.Finish();
    };
    EXPECT_THROW(print(), Error) << allowed;
    // Calling Finish again after the failure still throws rather than committing what was written.
    EXPECT_THROW(printer.Finish(), Error) << allowed;
    EXPECT_EQ(sink.commits, 0) << allowed;
    EXPECT_GE(sink.rollbacks, 1) << allowed;
  }
}

TEST(PdfTest, RefusesAPageNoPrinterCanDraw) {
  StringSink sink;
  // A printable area of zero width or a dpi of 0 is refused when the printer is made.
  EXPECT_THROW(PdfPrinter(sink, FilePage{.printable = {0, 10}, .dpi = 600}), Error);
  EXPECT_THROW(PdfPrinter(sink, FilePage{.printable = {10, 10}, .dpi = 0}), Error);
}

TEST(PdfTest, ASheetAndItsKeyAreTwoPagesOfOneDocument) {
  StringSink sink;
  PdfPrinter printer(sink, PaperPage(PaperSize::kA4, 600, false));
  ProblemTimes times(test::CountingFrom(1));
  PrintLesson(printer, {4, 3, [] { return 5; }}, test::TestPictures().sheet(), times,
              {.answers = true});
  printer.Finish();
  const ReadPdf pdf(sink.TakeCommitted());
  ASSERT_EQ(pdf.Pages().size(), 2u);
  // The sheet page holds no text objects; the drawing is pictures and lines.
  EXPECT_THAT(pdf.Content(0), Not(HasSubstr(" Tj ")));
  EXPECT_EQ(Count(pdf.Content(1), " Tj ET"), 13u);  // twelve times and こたえ
  // The count of 13 includes one image object per distinct picture across both pages, while the
  // face file is embedded only once.
  EXPECT_EQ(Count(pdf.bytes, "/Subtype /Image"), 13u);
  EXPECT_EQ(Count(pdf.bytes, "/FontFile2"), 1u);
}

}  // namespace
}  // namespace quorrin
