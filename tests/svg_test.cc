// SVG documents as the SVG printer writes them: the document around the
// page, few paths that paint as the calls did in turn, each picture an
// image, text escaped, and a cancelled job that leaves nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/base64.h"
#include "platform/errors.h"
#include "platform/output_sink.h"
#include "platform/paint_layers.h"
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

TEST(SvgTest, APieceJoinsAnEarlierPathOnlyWhereNothingDrawnSinceLiesUnderIt) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(2);
    c.MoveTo(10, 10);
    c.LineTo(20, 10);
    const std::array<Point, 3> low{{{10, 40}, {20, 40}, {20, 45}}};
    c.Polygon(low);
    c.MoveTo(60, 10);
    c.LineTo(70, 10);  // clear of the polygon: joins the first line's path
    c.MoveTo(15, 30);
    c.LineTo(15, 44);  // over the polygon: a path after it
    const std::array<Point, 3> right{{{60, 40}, {70, 40}, {70, 45}}};
    c.Polygon(right);  // clear of that line: joins the first polygon
    const std::array<Point, 3> inside{{{62, 41}, {68, 41}, {68, 44}}};
    c.Polygon(inside);  // on a polygon of its own path: a path of its own
  });
  EXPECT_THAT(svg, HasSubstr("<g fill=\"none\" fill-rule=\"evenodd\" stroke=\"#000\" "
                             "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
                             "<path stroke-width=\"2\" d=\"m10 10 10 0m40 0 10 0\"/>\n"
                             "<path fill=\"#fff\" stroke-width=\"2\" "
                             "d=\"m10 40 10 0 0 5zm50 0 10 0 0 5z\"/>\n"
                             "<path stroke-width=\"2\" d=\"m15 30 0 14\"/>\n"
                             "<path fill=\"#fff\" stroke-width=\"2\" d=\"m62 41 6 0 0 3z\"/>\n"
                             "</g>"));
}

TEST(SvgTest, ColoursAreTheirHexDigits) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(3);
    c.pen().SetColor(Color::kRed);
    c.LineTo(5, 5);
    c.pen().SetColor(Color::kBlue);
    c.LineTo(9, 5);
    c.font().SetColor(Color::kBlue);
    c.TextOut(50, 25, "3");
  });
  EXPECT_THAT(svg, HasSubstr("<path stroke=\"#f00\" stroke-width=\"3\" d=\"m0 0 5 5\"/>"));
  EXPECT_THAT(svg, HasSubstr("<path stroke=\"#00f\" stroke-width=\"3\" d=\"m5 5 4 0\"/>"));
  EXPECT_THAT(svg, HasSubstr("fill=\"#00f\" stroke=\"none\">3</text>"));
}

// librsvg and Inkscape read attributes of up to some 10 MB, and less after
// other long elements.
TEST(SvgTest, NoPathIsLongerThanReadersTake) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(1);
    for (int32_t i = 0; i < 200000; ++i) {
      c.MoveTo(i % 90, i % 40);
      c.LineTo(i % 90 + 5, i % 40 + 7);
    }
  });
  size_t paths = 0;
  size_t longest = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
    ++paths;
    longest = std::max(longest, svg.find("/>", at) - at);
  }
  EXPECT_GT(paths, 3u);
  EXPECT_LT(longest, 300u * 1024);
}

TEST(SvgTest, PenWidthZeroStrokesOnePixel) {
  const std::string svg = DrawPage([](Canvas& c) {
    c.pen().SetWidth(0);
    c.LineTo(5, 5);
  });
  EXPECT_THAT(svg, HasSubstr("stroke-width=\"1\" d=\"m0 0 5 5\""));
}

TEST(SvgTest, ASheetIsAHandfulOfPathsAndAnImageAPicture) {
  const auto draw = [](int32_t rows, int32_t cols) {
    MemorySink sink;
    SvgPrinter printer(sink, PaperPage(PaperSize::kA4, 600, false));
    ProblemTimes times(test::CountingFrom(1));
    PrintWorksheet(printer, {rows, cols, [] { return 5; }}, test::TestPictures().sheet(), times);
    EXPECT_EQ(sink.pieces.size(), 1u);
    return sink.pieces.empty() ? std::string() : sink.pieces[0];
  };
  const std::string small = draw(4, 3);
  const std::string big = draw(10, 10);
  // Each clock is some 8 runs of one pen; the clocks lie apart, so each
  // run joins the same run of the clocks before, however many there are.
  EXPECT_LE(Count(small, "<path "), 12u);
  EXPECT_LE(Count(big, "<path "), 12u);
  EXPECT_EQ(Count(big, "<image "), 100u * 12 + 1);
  EXPECT_EQ(Count(big, "data:image/png;base64,"), 100u * 12);
  EXPECT_EQ(Count(big, "data:image/jpeg;base64,"), 1u);
  EXPECT_THAT(big, Not(HasSubstr("<use")));
  EXPECT_THAT(big, Not(HasSubstr("<script")));
}

// Where clocks overlap (a negative radius turns them inside out and far
// past their cells), what each clock paints white must still cover the
// clocks before it and not the ones after.
TEST(SvgTest, OverlappingClocksKeepTheirOrder) {
  MemorySink sink;
  SvgPrinter printer(sink, PaperPage(PaperSize::kA4, 600, false));
  ProblemTimes times(test::CountingFrom(1));
  PrintWorksheet(printer, {100, 100, [] { return 5; }}, test::TestPictures().sheet(), times);
  ASSERT_EQ(sink.pieces.size(), 1u);
  const size_t paths = Count(sink.pieces[0], "<path ");
  EXPECT_GT(paths, 100u) << "clocks that overlap cannot all share paths";
  EXPECT_LT(paths, 10000u) << "7 paths a clock were 70,000";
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
  std::string png;
  AppendBase64(png, EncodePng(grey.Pixels()));
  const std::string image = " preserveAspectRatio=\"none\" href=\"data:image/png;base64," + png;
  EXPECT_THAT(svg, HasSubstr("<image x=\"-0.5\" y=\"2.5\" width=\"10\" height=\"10\"" + image +
                             "\"/>\n<image x=\"-4.5\" y=\"2.5\" width=\"10\" height=\"2\"" + image +
                             "\"/>\n"));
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

// Whatever is drawn, a piece painted after another that it touches is in a
// later layer, or in the same one where its kind lets pieces touch.
TEST(PaintLayersTest, EveryPieceIsPaintedAfterThePiecesBeforeItThatItTouches) {
  struct Piece {
    PixelBox box;
    int kind;
    int layer;
  };
  const std::string kKinds[] = {"strokes", "other strokes", "fills", "pictures"};
  const bool kMayTouch[] = {true, true, false, true};
  std::mt19937 random(2024);
  for (const int32_t size : {20, 300, 5000}) {
    PaintLayers layers(size, size * 2 / 3 + 1);
    std::vector<Piece> pieces;
    int most = -1;
    for (int i = 0; i < 3000; ++i) {
      const auto at = [&](int32_t extent) {
        return static_cast<int64_t>(random() % (extent + 40)) - 20;  // some past the edges
      };
      const int64_t x = at(size);
      const int64_t y = at(size);
      const int64_t reach = random() % (size / 10 + 2);
      const int kind = static_cast<int>(random() % 4);
      const PixelBox box{x, y, x + static_cast<int64_t>(random() % (reach + 1)), y + reach};
      const int layer = layers.Place(kKinds[kind], box, kMayTouch[kind]);
      ASSERT_LE(layer, most + 1) << "a gap in the layer numbers";
      most = std::max(most, layer);
      for (const Piece& earlier : pieces) {
        const bool touch = earlier.box.left <= box.right && box.left <= earlier.box.right &&
                           earlier.box.top <= box.bottom && box.top <= earlier.box.bottom;
        if (earlier.layer == layer) {
          ASSERT_EQ(earlier.kind, kind) << "two kinds in one layer";
          ASSERT_TRUE(!touch || kMayTouch[kind]) << "filled pieces touching in one layer";
        } else if (touch) {
          ASSERT_LT(earlier.layer, layer) << "piece " << i << " under one drawn before it";
        }
      }
      pieces.push_back({box, kind, layer});
    }
    EXPECT_EQ(layers.layers(), most + 1);
  }
}

TEST(PaintLayersTest, PiecesApartShareTheirKindsLayersAndClearStartsAfresh) {
  PaintLayers layers(1000, 1000);
  // A small picture of three kinds, repeated across the page.
  for (int64_t x = 0; x < 1000; x += 100) {
    EXPECT_EQ(layers.Place("outline", {x, 10, x + 50, 60}, true), 0);
    EXPECT_EQ(layers.Place("fill", {x + 10, 20, x + 40, 50}, false), 1);
    EXPECT_EQ(layers.Place("outline", {x + 20, 30, x + 30, 40}, true), 2);
  }
  EXPECT_EQ(layers.layers(), 3);
  // Under the last outline's layer, a fill starts a layer on top.
  EXPECT_EQ(layers.Place("fill", {25, 35, 26, 36}, false), 3);
  // A closed layer takes nothing more: the outline goes to the next one up.
  layers.Close(0);
  EXPECT_EQ(layers.Place("outline", {0, 500, 10, 510}, true), 2);
  layers.Close(2);
  EXPECT_EQ(layers.Place("outline", {0, 500, 10, 510}, true), 4);
  layers.Clear();
  EXPECT_EQ(layers.layers(), 0);
  EXPECT_EQ(layers.Place("fill", {25, 35, 26, 36}, false), 0);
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
