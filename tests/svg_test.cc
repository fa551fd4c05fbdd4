// SVG documents as the SVG printer writes them: the document around the
// page, paths that keep the drawing order, pictures embedded once, text
// escaped, and a cancelled job that leaves nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/base64.h"
#include "platform/errors.h"
#include "platform/output_sink.h"
#include "platform/png_encoder.h"
#include "platform/svg_printer.h"
#include "tests/test_support.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Keeps committed pieces, as a file a piece would.
class MemorySink final : public OutputSink {
 public:
  void Write(std::string_view bytes) override { open_ += bytes; }
  void Commit() override { pieces.push_back(std::exchange(open_, {})); }
  void Rollback() noexcept override { open_.clear(); }
  const std::string& Name() const override { return name_; }

  std::vector<std::string> pieces;

 private:
  std::string open_;
  std::string name_ = "memory";
};

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

std::string DrawPage(const std::function<void(Canvas&)>& draw,
                     FilePage page = {.paper = {100, 50}, .printable = {100, 50}, .dpi = 254}) {
  MemorySink sink;
  SvgPrinter printer(sink, page);
  PrintJob job(printer);
  draw(printer.GetCanvas());
  job.End();
  EXPECT_EQ(sink.pieces.size(), 1u);
  return sink.pieces.empty() ? "" : sink.pieces.front();
}

TEST(SvgTest, TheDocumentIsThePrintableAreaAtTrueSize) {
  const std::string svg = DrawPage([](Canvas&) {});
  EXPECT_THAT(svg, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10mm\" "
                             "height=\"5mm\" viewBox=\"-0.5 -0.5 100 50\">"));
  EXPECT_THAT(svg,
              HasSubstr("<rect x=\"-0.5\" y=\"-0.5\" width=\"100\" height=\"50\" fill=\"#fff\"/>"));
  EXPECT_TRUE(svg.ends_with("</g>\n</svg>\n"));

  // A4's printable area at 600 dpi: 4760 x 6814 pixels.
  const std::string a4 = DrawPage([](Canvas&) {}, PaperPage(PaperSize::kA4, 600, false));
  EXPECT_THAT(a4, HasSubstr("width=\"201.507mm\" height=\"288.459mm\""));
}

TEST(SvgTest, LinesWithOnePenMakeOnePathInDrawingOrder) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(8);
    c.MoveTo(10, 10);
    c.LineTo(20, 10);  // m10 10 10 0
    c.LineTo(20, 30);  // joined: 0 20
    c.MoveTo(50, 5);
    c.LineTo(40, 5);  // a new piece: m30-25-10 0
    c.pen().SetColor(Color::kWhite);
    c.LineTo(45, 6);  // a new path for the new pen
    const std::array<Point, 3> triangle{{{1, 1}, {9, 1}, {1, 9}}};
    c.pen().SetColor(Color::kBlack);
    c.Polygon(triangle);
    c.LineTo(0, 0);  // after the polygon, a path of its own
  });
  EXPECT_THAT(svg, HasSubstr("<path stroke-width=\"8\" "
                             "d=\"m10 10 10 0 0 20m30-25-10 0\"/>\n"
                             "<path stroke=\"#fff\" stroke-width=\"8\" "
                             "d=\"m40 5 5 1\"/>\n"
                             "<path fill=\"#fff\" stroke-width=\"8\" d=\"m1 1 8 0-8 8z\"/>\n"
                             "<path stroke-width=\"8\" "
                             "d=\"m45 6-45-6\"/>\n"));
}

TEST(SvgTest, PenWidthZeroStrokesOnePixel) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(0);
    c.LineTo(5, 5);
  });
  EXPECT_THAT(svg, HasSubstr("stroke-width=\"1\" d=\"m0 0 5 5\""));
}

TEST(SvgTest, ASheetEmbedsEachPictureOnce) {
  MemorySink sink;
  SvgPrinter printer(sink, PaperPage(PaperSize::kA4, 600, false));
  ProblemTimes times(test::CountingFrom(1));
  PrintWorksheet(printer, {4, 3, [] { return 5; }}, test::TestPictures().sheet(), times);
  ASSERT_EQ(sink.pieces.size(), 1u);
  const std::string& svg = sink.pieces[0];
  EXPECT_EQ(Count(svg, "<symbol "), 13u);
  EXPECT_EQ(Count(svg, "data:image/png;base64,"), 12u);
  EXPECT_EQ(Count(svg, "data:image/jpeg;base64,"), 1u);
  EXPECT_EQ(Count(svg, "<use "), 12u * 12 + 1);
  EXPECT_THAT(svg, Not(HasSubstr("<script")));
}

TEST(SvgTest, TextIsEscapedAndCentred) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.font().Set("My \"Face\" & 'Co'", 12);
    c.TextOut(50, 25, "a&b<c>d\"e");
  });
  EXPECT_THAT(svg, HasSubstr("<text x=\"50\" y=\"29.554\" font-size=\"12\" font-family=\"'My "
                             "&quot;Face&quot; &amp; \\'Co\\'', IPAGothic, 'Noto Sans CJK JP', "
                             "'Hiragino Kaku Gothic ProN', 'Yu Gothic', 'MS Gothic', sans-serif\" "
                             "text-anchor=\"middle\" fill=\"#000\" stroke=\"none\">"
                             "a&amp;b&lt;c&gt;d&quot;e</text>"));
}

TEST(SvgTest, PicturesFillTheirRectangleFromItsEdges) {
  const RgbGraphic grey(RgbImage{2, 1, {9, 9, 9, 200, 200, 200}});
  const std::string svg = DrawPage([&](Canvas& c) {
    c.StretchDraw({0, 3, 10, 13}, &grey);
    c.StretchDraw({-4, 3, 6, 5}, &grey);
  });
  EXPECT_EQ(Count(svg, "<symbol "), 1u);
  EXPECT_THAT(svg,
              HasSubstr("<use href=\"#p1\" x=\"-0.5\" y=\"2.5\" width=\"10\" height=\"10\"/>"));
  EXPECT_THAT(svg, HasSubstr("<use href=\"#p1\" x=\"-4.5\" y=\"2.5\" width=\"10\" height=\"2\"/>"));
}

TEST(SvgTest, ACancelledJobLeavesNothing) {
  MemorySink sink;
  SvgPrinter printer(sink, PaperPage(PaperSize::kA4, 100, false));
  {
    PrintJob job(printer);
    printer.GetCanvas().LineTo(5, 5);
  }  // cancelled
  {
    PrintJob job(printer);
    job.End();
  }
  EXPECT_EQ(sink.pieces.size(), 1u);
  EXPECT_EQ(printer.pages(), 1);
  EXPECT_THAT(sink.pieces[0], Not(HasSubstr("<path")));
}

TEST(SvgTest, RefusesAPageNoPrinterCanDraw) {
  MemorySink sink;
  EXPECT_THROW(SvgPrinter(sink, FilePage{.printable = {0, 10}, .dpi = 600}), Error);
  EXPECT_THROW(SvgPrinter(sink, FilePage{.printable = {10, 10}, .dpi = 0}), Error);
}

TEST(PngEncoderTest, PalettesByTheNumberOfColours) {
  const auto colour_type = [](const std::string& png) {
    return std::pair<int, int>(png[24], png[25]);  // IHDR's bit depth and colour type
  };
  EXPECT_EQ(colour_type(EncodePng({1, 1, {1, 2, 3}})), (std::pair<int, int>(4, 3)));
  std::vector<uint8_t> many;
  for (int i = 0; i < 100; ++i) many.insert(many.end(), {uint8_t(i), 0, 0});
  EXPECT_EQ(colour_type(EncodePng({100, 1, many})), (std::pair<int, int>(8, 3)));
  for (int i = 0; i < 300; ++i) many.insert(many.end(), {uint8_t(i), uint8_t(i / 256), 7});
  EXPECT_EQ(colour_type(EncodePng({400, 1, many})), (std::pair<int, int>(8, 2)));
  EXPECT_EQ(EncodePng({1, 1, {1, 2, 3}}).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(Base64Test, PadsTheLastGroup) {
  const struct {
    std::string_view bytes, encoded;
  } kCases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\xff\x00\x80", 3), "/wCA"}};
  for (const auto& c : kCases) {
    std::string out;
    AppendBase64(out, c.bytes);
    EXPECT_EQ(out, c.encoded) << c.bytes;
  }
}

}  // namespace
}  // namespace quorrin
