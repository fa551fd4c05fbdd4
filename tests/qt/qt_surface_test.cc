/*
 * Checks QtSurface through the Canvas front. Each case draws with DrawOn onto a fresh grey RGB32
 * image and reads single pixel greys back, so no state passes between cases. Together the cases
 * cover pen width and round caps, polygon fill and outline, stretched graphics, calls that must
 * draw nothing, clipping of coordinates far off the image, and text placement and face fallback.
 */
#include "platform/qt/qt_surface.h"

#include <gtest/gtest.h>

#include <QRect>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "tests/qt/qt_test_support.h"
#include "tests/surface_cases.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::DrawOn;
using test::GreyAt;
using test::GreyImage;

constexpr int kBlack = 0;
constexpr int kWhite = 255;

// Three bytes per pixel, all set to `grey`: a 2 x 2 graphic holds 12 bytes.
RgbGraphic Solid(int width, int height, uint8_t grey) {
  return RgbGraphic(
      RgbImage{width, height, std::vector<uint8_t>(static_cast<size_t>(3 * width * height), grey)});
}

// A width of 8 centred on row 10 blackens rows 7 and 13 and leaves rows 4 and 16 white.
TEST(QtSurfaceTest, WideLineIsCentredOnItsPixelsWithRoundEnds) {
  QImage image = GreyImage(100, 30);
  DrawOn(image, [](Canvas& c) {
    c.pen().SetWidth(8);
    c.MoveTo(10, 10);
    c.LineTo(90, 10);
  });
  EXPECT_EQ(GreyAt(image, 50, 10), kBlack);
  EXPECT_EQ(GreyAt(image, 50, 7), kBlack);
  EXPECT_EQ(GreyAt(image, 50, 13), kBlack);
  EXPECT_EQ(GreyAt(image, 50, 16), kWhite);
  EXPECT_EQ(GreyAt(image, 50, 4), kWhite);
  // The cap reaches half the width past the end, 4 pixels: into (6, 10),
  // not (5, 10); and it is round, so the corner a square cap would fill
  // stays white.
  EXPECT_LT(GreyAt(image, 6, 10), kWhite);
  EXPECT_EQ(GreyAt(image, 7, 10), kBlack);
  EXPECT_EQ(GreyAt(image, 5, 10), kWhite);
  EXPECT_EQ(GreyAt(image, 6, 6), kWhite);
  // (94, 14) is 4 past the end (90, 10) each way, about 5.7 pixels away, so it lies outside a
  // round cap of radius 4.
  EXPECT_EQ(GreyAt(image, 94, 14), kWhite);
}

// Both ends are drawn, columns 5 through 35, and no pixel of rows 9 or 11 is touched anywhere
// across the image.
TEST(QtSurfaceTest, OnePixelLineFillsExactlyItsRow) {
  QImage image = GreyImage(40, 20);
  DrawOn(image, [](Canvas& c) {
    c.MoveTo(5, 10);
    c.LineTo(35, 10);
  });
  for (int x = 5; x <= 35; ++x) EXPECT_EQ(GreyAt(image, x, 10), kBlack) << x;
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(GreyAt(image, x, 9), kWhite) << x;
    EXPECT_EQ(GreyAt(image, x, 11), kWhite) << x;
  }
}

TEST(QtSurfaceTest, PenWidthZeroPaintsLikeWidthOne) {
  const auto slanted = [](int32_t width) {
    QImage image = GreyImage(60, 60);
    DrawOn(image, [&](Canvas& c) {
      c.pen().SetWidth(width);
      c.MoveTo(3, 5);
      c.LineTo(50, 41);
    });
    return image;
  };
  const QImage zero = slanted(0);
  // Whole images are compared, and width 2 gives a different image, so the comparison would notice
  // a thicker line.
  EXPECT_EQ(zero, slanted(1));
  EXPECT_NE(zero, slanted(2));
}

TEST(QtSurfaceTest, PolygonIsFilledWithTheBrushAndOutlinedAcrossItsEdge) {
  // On black, a white centre shows that the default brush fills the polygon in white.
  QImage image = GreyImage(100, 100, kBlack);
  DrawOn(image, [](Canvas& c) {
    c.pen().SetWidth(6);
    const std::array<Point, 4> square{{{20, 20}, {80, 20}, {80, 80}, {20, 80}}};
    c.Polygon(square);
  });
  EXPECT_EQ(GreyAt(image, 50, 50), kWhite);
  EXPECT_EQ(GreyAt(image, 24, 50), kWhite);  // just inside the pen
  EXPECT_EQ(GreyAt(image, 76, 76), kWhite);
  EXPECT_EQ(GreyAt(image, 20, 50), kBlack);  // the pen on the edge

  QImage on_white = GreyImage(100, 100);
  DrawOn(on_white, [](Canvas& c) {
    c.pen().SetWidth(6);
    const std::array<Point, 4> square{{{20, 20}, {80, 20}, {80, 80}, {20, 80}}};
    c.Polygon(square);
  });
  // Three pixels either side of the edge's pixel centre.
  EXPECT_EQ(GreyAt(on_white, 16, 50), kWhite);
  // A six-pixel pen centred on column 20 blackens 18 through 22, leaving 16 and 24 white.
  for (int x = 18; x <= 22; ++x) EXPECT_EQ(GreyAt(on_white, x, 50), kBlack) << x;
  EXPECT_EQ(GreyAt(on_white, 24, 50), kWhite);
  EXPECT_EQ(GreyAt(on_white, 50, 50), kWhite);
}

TEST(QtSurfaceTest, WhitePenCoversBlack) {
  QImage image = GreyImage(40, 40, kBlack);
  DrawOn(image, [](Canvas& c) {
    c.pen().SetWidth(10);
    c.pen().SetColor(Color::kWhite);
    c.MoveTo(5, 20);
    c.LineTo(35, 20);
  });
  EXPECT_EQ(GreyAt(image, 20, 20), kWhite);
  EXPECT_EQ(GreyAt(image, 20, 30), kBlack);
}

struct StretchCase {
  const char* name;
  Rect rect;
  int graphic_width;
  int graphic_height;
};

class StretchDrawTest : public testing::TestWithParam<StretchCase> {};

// Every pixel of the 60 x 60 image is checked, treating right and bottom as exclusive. ASSERT
// stops at the first wrong pixel rather than reporting thousands.
TEST_P(StretchDrawTest, CoversExactlyTheRectangleOpaquely) {
  const StretchCase& param = GetParam();
  const RgbGraphic black = Solid(param.graphic_width, param.graphic_height, 0);
  QImage image = GreyImage(60, 60);
  DrawOn(image, [&](Canvas& c) { c.StretchDraw(param.rect, &black); });
  const Rect& r = param.rect;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      ASSERT_EQ(GreyAt(image, x, y), inside ? kBlack : kWhite) << x << "," << y;
    }
  }
}

// Enlarged maps 2 x 2 onto 7 x 21 pixels and Reduced maps 64 x 64 onto 5 x 3. PartlyOffThePage
// starts at x -5, so only columns 0 to 3 and rows 55 to 59 can turn black.
INSTANTIATE_TEST_SUITE_P(Rects, StretchDrawTest,
                         testing::Values(StretchCase{"Enlarged", {10, 20, 17, 41}, 2, 2},
                                         StretchCase{"Reduced", {3, 4, 8, 7}, 64, 64},
                                         StretchCase{"OnePixel", {30, 30, 31, 31}, 32, 32},
                                         StretchCase{"StretchedOneWay", {0, 50, 60, 52}, 1, 9},
                                         StretchCase{"PartlyOffThePage", {-5, 55, 4, 80}, 3, 3}),
                         test::ByName());

// 40 x 10 pixels from a 2 x 1 graphic, so each source pixel spans 20 columns. Columns 10 to 29
// stay black out to 19 and columns 30 to 49 stay white back to 40, while columns 9 and 50 keep the
// mid-grey 128 background.
TEST(QtSurfaceTest, StretchDrawScalesEachAxisAndKeepsLeftAndTop) {
  // Two pixels: black on the left, white on the right.
  const RgbGraphic halves(RgbImage{2, 1, {0, 0, 0, 255, 255, 255}});
  QImage image = GreyImage(60, 20, 128);
  DrawOn(image, [&](Canvas& c) { c.StretchDraw({10, 5, 50, 15}, &halves); });
  EXPECT_EQ(GreyAt(image, 10, 5), kBlack);
  EXPECT_EQ(GreyAt(image, 19, 14), kBlack);
  EXPECT_EQ(GreyAt(image, 49, 5), kWhite);
  EXPECT_EQ(GreyAt(image, 40, 14), kWhite);
  // Filtered, not blocky: the middle is in between.
  const int middle = GreyAt(image, 30, 10);
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 200);
  EXPECT_EQ(GreyAt(image, 9, 10), 128);
  EXPECT_EQ(GreyAt(image, 50, 10), 128);
}

// Each call must be a no-op: a null graphic, a graphic with no pixel data, zero width, zero
// height, or a right edge left of the left one.
TEST(QtSurfaceTest, StretchDrawOfNothingDrawsNothing) {
  const RgbGraphic black = Solid(4, 4, 0);
  const RgbGraphic no_pixels(RgbImage{4, 4, {}});
  QImage image = GreyImage(20, 20);
  const QImage blank = image;
  DrawOn(image, [&](Canvas& c) {
    c.StretchDraw({5, 5, 15, 15}, nullptr);
    c.StretchDraw({5, 5, 15, 15}, &no_pixels);
    c.StretchDraw({5, 5, 5, 15}, &black);   // no width
    c.StretchDraw({5, 5, 15, 5}, &black);   // no height
    c.StretchDraw({15, 15, 5, 5}, &black);  // inverted
  });
  EXPECT_EQ(image, blank);
}

class QtSurfaceNothingTest : public ::testing::TestWithParam<test::NothingCase> {};

// Each shared case's draw must leave the image equal to an untouched copy.
TEST_P(QtSurfaceNothingTest, LeavesThePageBlank) {
  QImage image = GreyImage(40, 40);
  const QImage blank = image;
  DrawOn(image, GetParam().draw);
  EXPECT_EQ(image, blank);
}

INSTANTIATE_TEST_SUITE_P(Cases, QtSurfaceNothingTest, ::testing::ValuesIn(test::NothingCases()),
                         test::ByName());

TEST(QtSurfaceTest, CoordinatesFarOffThePageAreClippedNotLost) {
  // About 1.07e9, so the points lie far outside any image yet doubling does not overflow int32.
  constexpr int32_t kFar = std::numeric_limits<int32_t>::max() / 2;
  QImage image = GreyImage(50, 50, kBlack);
  DrawOn(image, [&](Canvas& c) {
    c.pen().SetWidth(4);
    const std::array<Point, 3> huge{{{-kFar, -kFar}, {kFar, -kFar}, {0, kFar}}};
    c.Polygon(huge);
    c.MoveTo(-kFar, 25);
    c.LineTo(kFar, 25);
  });
  // The huge triangle's white fill covers the whole black image, and the line across row 25 still
  // shows black from column 0 to 49.
  EXPECT_EQ(GreyAt(image, 25, 10), kWhite);
  EXPECT_EQ(GreyAt(image, 0, 0), kWhite);
  EXPECT_EQ(GreyAt(image, 25, 25), kBlack);
  EXPECT_EQ(GreyAt(image, 49, 26), kBlack);
}

// A 400 x 200 white image with `text` drawn at `at`, by default the image's centre.
QImage Written(std::string face, int32_t height, std::string_view text, Point at = {200, 100}) {
  QImage image = GreyImage(400, 200);
  DrawOn(image, [&](Canvas& c) {
    c.font().Set(face, height);
    c.TextOut(at.x, at.y, text);
  });
  return image;
}

// The box around every pixel darker than mid-grey.
QRect Ink(const QImage& image) {
  // A null QRect grows by union with each dark pixel, and stays null when no pixel is below 128.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (GreyAt(image, x, y) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST(QtSurfaceTest, TextIsCentredOnItsPoint) {
  const QRect ink = Ink(Written("IPAGothic", 60, "12じ30ぷん"));
  ASSERT_FALSE(ink.isNull());
  // Five ems of a monospaced gothic (two half-width digits make one em),
  // less the side bearings; as tall as a kana is.
  EXPECT_GT(ink.width(), 270);
  EXPECT_LE(ink.width(), 300);
  EXPECT_GT(ink.height(), 40);
  EXPECT_LE(ink.height(), 60);
  EXPECT_NEAR(ink.center().x(), 200, 3);
  EXPECT_NEAR(ink.center().y(), 100, 6);
  // Moved with its point, pixel for pixel.
  EXPECT_EQ(Ink(Written("IPAGothic", 60, "12じ30ぷん", {150, 80})), ink.translated(-50, -20));
}

// An absent face and an empty name give exactly the IPAGothic image, while a present face such as
// DejaVu Serif gives a different one.
TEST(QtSurfaceTest, AMissingFaceFallsBackToIPAGothic) {
  const QImage gothic = Written("IPAGothic", 50, "3じはん");
  EXPECT_EQ(Written("ＭＳ ゴシック", 50, "3じはん"), gothic);
  EXPECT_EQ(Written("", 50, "3じはん"), gothic);
  EXPECT_NE(Written("DejaVu Serif", 50, "3:30"), Written("IPAGothic", 50, "3:30"));
}

// Heights 0 and -40 both leave the image blank.
TEST(QtSurfaceTest, TextBelowOnePixelHighWritesNothing) {
  const QImage blank = GreyImage(400, 200);
  EXPECT_EQ(Written("IPAGothic", 0, "3じ"), blank);
  EXPECT_EQ(Written("IPAGothic", -40, "3じ"), blank);
}

// Text is black whatever the pen, and the pen a line is drawn with after it
// is still the line's own.
TEST(QtSurfaceTest, TextLeavesThePenAlone) {
  QImage image = GreyImage(400, 200, kBlack);
  DrawOn(image, [](Canvas& c) {
    c.pen().SetColor(Color::kWhite);
    c.pen().SetWidth(20);
    c.MoveTo(0, 100);
    c.LineTo(399, 100);
    c.TextOut(200, 100, "こたえ");
    c.MoveTo(200, 0);
    c.LineTo(200, 40);
  });
  // The line drawn after the text is still white and wide.
  EXPECT_EQ(GreyAt(image, 200, 20), kWhite);
  EXPECT_EQ(GreyAt(image, 10, 100), kWhite);
  // Black strokes of the word across the middle of the white line.
  EXPECT_FALSE(Ink(image.copy(120, 96, 160, 9)).isNull());
}

}  // namespace
}  // namespace quorrin
