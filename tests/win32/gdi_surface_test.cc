// The GDI page surface on a memory bitmap: wide lines with round ends,
// polygons filled and outlined, pictures in exactly their rectangle, and a
// device context handed back as it was, with nothing left behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphic.h"
#include "platform/win32/gdi_surface_win32.h"
#include "tests/surface_cases.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

// Each test draws through a GdiSurface onto Page, a white 120 x 120 top-down 32-bit DIB section,
// and then reads the pixels back through the section's bits. The surface is built inside its own
// braces, so it is destroyed before any pixel is read. The checks are worked pixel positions: a
// point just inside or just outside a pen's half width, a round end, a polygon's fill, or a
// picture's edge. HandsTheContextBackAsItFoundIt compares the DC's selected objects, its modes and
// the process's GDI object count from before the surface was made and after an exception has
// unwound it.
constexpr int kSize = 120;

// A white 32-bit bitmap selected into a memory context.
class Page {
 public:
  // The DC starts with the system's default bitmap selected. That bitmap is kept in old_bitmap_ so
  // the destructor can select it back, because a bitmap still selected into a DC cannot be
  // deleted.
  Page() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = kSize,
                      .biHeight = -kSize,  // top-down, so bits_ rows run as y does
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB};
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS,
                                   reinterpret_cast<void**>(&bits_), nullptr, 0));
    old_bitmap_ = SelectObject(dc_.get(), bitmap_.get());
    // With BI_RGB the bytes are blue, green, red and an unused byte, so 0xFFFFFF read as a
    // little-endian uint32 is white.
    for (int i = 0; i < kSize * kSize; ++i) bits_[i] = 0xFFFFFF;
  }
  // The destructor body runs before the members are destroyed, so bitmap_ is deselected before it
  // is deleted and before dc_ goes.
  ~Page() { SelectObject(dc_.get(), old_bitmap_); }

  HDC dc() const { return dc_.get(); }
  // 0xRRGGBB
  uint32_t At(int x, int y) const {
    // GDI can batch drawing calls, so they are flushed before the DIB bits are read directly.
    GdiFlush();
    // The mask drops the unused top byte, which GDI does not keep zero.
    return bits_[y * kSize + x] & 0xFFFFFF;
  }
  bool Black(int x, int y) const { return At(x, y) == 0x000000; }
  bool White(int x, int y) const { return At(x, y) == 0xFFFFFF; }

 private:
  ScopedHDC dc_;
  ScopedHBITMAP bitmap_;
  HGDIOBJ old_bitmap_ = nullptr;
  uint32_t* bits_ = nullptr;
};

constexpr PenState kBlack10{.width = 10, .color = Color::kBlack};

TEST(GdiSurface, WideLinesHaveRoundEnds) {
  Page page;
  GdiPictures pictures;
  {
    // The braces end the surface's life before the pixels are checked.
    GdiSurface surface(page.dc(), pictures);
    surface.Line({30, 60}, {90, 60}, kBlack10);
  }
  // The 10-wide line runs along y = 60, so rows 56 and 64 are 4 px off its centre and inside it,
  // while row 67 is 7 px off and outside.
  EXPECT_TRUE(page.Black(60, 60));
  EXPECT_TRUE(page.Black(60, 56));
  EXPECT_TRUE(page.Black(60, 64));
  EXPECT_TRUE(page.White(60, 67));
  // Past the end point by nearly half the width on the line, but not at
  // the corner a square end would fill.
  EXPECT_TRUE(page.Black(26, 60));
  EXPECT_TRUE(page.Black(94, 60));
  // (26, 56) is 4 px past the end and 4 px off the centre line. That is about 5.66 px from the end
  // point, outside a round end of radius 5.
  EXPECT_TRUE(page.White(26, 56));
  EXPECT_TRUE(page.White(94, 64));
}

TEST(GdiSurface, WhiteLinesAndZeroWidthDrawOnePixelWide) {
  Page page;
  GdiPictures pictures;
  {
    GdiSurface surface(page.dc(), pictures);
    surface.Line({10, 10}, {110, 10}, PenState{.width = 0, .color = Color::kBlack});
    surface.Line({10, 50}, {110, 50}, kBlack10);
    // The 2-wide white line clears the centre row of the black band but must leave row 45 black.
    surface.Line({10, 50}, {110, 50}, PenState{.width = 2, .color = Color::kWhite});
  }
  EXPECT_TRUE(page.Black(60, 10));
  EXPECT_TRUE(page.White(60, 12));
  EXPECT_TRUE(page.White(60, 8));
  EXPECT_TRUE(page.White(60, 50));
  EXPECT_TRUE(page.Black(60, 45));
}

TEST(GdiSurface, LineBackToItsStartDrawsNothing) {
  Page page;
  GdiPictures pictures;
  {
    GdiSurface surface(page.dc(), pictures);
    // Round ends on a zero-length line would draw a dot here. The check expects none.
    surface.Line({60, 60}, {60, 60}, kBlack10);
  }
  EXPECT_TRUE(page.White(60, 60));
}

class GdiSurfaceNothingTest : public ::testing::TestWithParam<test::NothingCase> {};

TEST_P(GdiSurfaceNothingTest, LeavesThePageBlank) {
  Page page;
  GdiPictures pictures;
  {
    GdiSurface surface(page.dc(), pictures);
    Canvas canvas;
    canvas.Attach(&surface);
    // Only the top-left 40 x 40 corner is checked for each case.
    GetParam().draw(canvas);
  }
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_TRUE(page.White(x, y)) << x << ',' << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiSurfaceNothingTest, ::testing::ValuesIn(test::NothingCases()),
                         test::ByName());

TEST(GdiSurface, PolygonsAreFilledWithTheBrushAndOutlinedWithThePen) {
  Page page;
  GdiPictures pictures;
  {
    GdiSurface surface(page.dc(), pictures);
    // A black background, so the white fill shows.
    surface.Line({0, 60}, {kSize, 60}, PenState{.width = 100, .color = Color::kBlack});
    const Point square[] = {{30, 30}, {90, 30}, {90, 90}, {30, 90}};
    surface.Polygon(square, PenState{.width = 6, .color = Color::kBlack},
                    BrushState{.color = Color::kWhite});
  }
  EXPECT_TRUE(page.White(60, 60));
  EXPECT_TRUE(page.White(40, 80));
  // The pen is 6 wide and centred on the edge at x = 30. Column 30 is pen, and column 36, 6 px in,
  // is past the half width and shows the white fill.
  EXPECT_TRUE(page.Black(30, 60));
  EXPECT_TRUE(page.Black(60, 32));
  EXPECT_TRUE(page.White(36, 60));
}

TEST(GdiSurface, PicturesFillExactlyTheirRectangle) {
  Page page;
  GdiPictures pictures;
  RgbImage red{.width = 3, .height = 2, .pixels = std::vector<uint8_t>(3 * 2 * 3, 0)};
  // Pixels are three bytes each in RGB order, so setting the first byte of each pixel makes the
  // image red.
  for (size_t i = 0; i < red.pixels.size(); i += 3) red.pixels[i] = 0xFF;
  const RgbGraphic picture(red);
  {
    GdiSurface surface(page.dc(), pictures);
    // Right and bottom are exclusive: x runs from 20 to 28 and y from 30 to 40, as the loops below
    // check.
    surface.StretchDraw({20, 30, 29, 41}, &picture);  // 9 x 11 from 3 x 2
  }
  for (int y = 30; y < 41; ++y) {
    for (int x = 20; x < 29; ++x) ASSERT_EQ(page.At(x, y), 0xFF0000u) << x << ',' << y;
  }
  // The loops check a ring one pixel outside the rectangle on every side.
  for (int x = 19; x <= 29; ++x) {
    EXPECT_TRUE(page.White(x, 29)) << x;
    EXPECT_TRUE(page.White(x, 41)) << x;
  }
  for (int y = 29; y <= 41; ++y) {
    EXPECT_TRUE(page.White(19, y)) << y;
    EXPECT_TRUE(page.White(29, y)) << y;
  }
}

TEST(GdiSurface, PicturesKeepTheirRowsAndColours) {
  Page page;
  GdiPictures pictures;
  // Top half blue, bottom half green: a bottom-up or BGR slip would show.
  // (HALFTONE blends where the halves meet when it enlarges.)
  const RgbGraphic picture(RgbImage{
      .width = 1, .height = 4, .pixels = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0}});
  {
    GdiSurface surface(page.dc(), pictures);
    // The picture is stretched from 1 x 4 to 10 x 20. Rows 11 and 28 lie near its ends, away from
    // the blended middle.
    surface.StretchDraw({10, 10, 20, 30}, &picture);
  }
  EXPECT_EQ(page.At(15, 11), 0x0000FFu);
  EXPECT_EQ(page.At(15, 28), 0x00FF00u);
}

TEST(GdiSurface, NothingForAnEmptyRectangleOrAMissingPicture) {
  Page page;
  GdiPictures pictures;
  const RgbGraphic black(RgbImage{.width = 1, .height = 1, .pixels = {0, 0, 0}});
  const RgbGraphic empty(RgbImage{});
  {
    GdiSurface surface(page.dc(), pictures);
    // The four cases are a zero width, a right edge left of the left edge, a null picture and an
    // image with no pixels.
    surface.StretchDraw({50, 50, 50, 60}, &black);
    surface.StretchDraw({50, 50, 40, 60}, &black);
    surface.StretchDraw({50, 50, 60, 60}, nullptr);
    surface.StretchDraw({50, 50, 60, 60}, &empty);
  }
  for (int y = 40; y < 62; ++y) {
    for (int x = 38; x < 62; ++x) ASSERT_TRUE(page.White(x, y)) << x << ',' << y;
  }
}

TEST(GdiSurface, HandsTheContextBackAsItFoundIt) {
  Page page;
  GdiPictures pictures;
  const HGDIOBJ pen = GetCurrentObject(page.dc(), OBJ_PEN);
  const HGDIOBJ brush = GetCurrentObject(page.dc(), OBJ_BRUSH);
  const HGDIOBJ font = GetCurrentObject(page.dc(), OBJ_FONT);
  const int fill = GetPolyFillMode(page.dc());
  const int stretch = GetStretchBltMode(page.dc());
  // Counting the process's GDI objects catches pens, brushes or fonts that were created and never
  // deleted.
  const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  try {
    GdiSurface surface(page.dc(), pictures);
    const Point triangle[] = {{10, 10}, {50, 10}, {30, 40}};
    // The same calls are repeated with several pen widths, each after a different pen.
    for (int32_t width : {1, 4, 8}) {
      surface.Line({0, 0}, {100, 100}, PenState{.width = width});
      surface.Polygon(triangle, PenState{.width = width}, BrushState{});
    }
    surface.Text({60, 60}, "3:20", FontState{});
    // The throw unwinds the surface's scope, so the context must be restored by its destructor and
    // not only on a normal finish.
    throw std::runtime_error("a failure half-way through the sheet");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetCurrentObject(page.dc(), OBJ_PEN), pen);
  EXPECT_EQ(GetCurrentObject(page.dc(), OBJ_BRUSH), brush);
  EXPECT_EQ(GetCurrentObject(page.dc(), OBJ_FONT), font);
  EXPECT_EQ(GetPolyFillMode(page.dc()), fill);
  EXPECT_EQ(GetStretchBltMode(page.dc()), stretch);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects);
}

// The answers are written in "ＭＳ ゴシック", which some systems lack (Wine
// always): the text must still come out in Japanese glyphs. A face without
// them draws every character as the same box, or nothing.
TEST(GdiSurface, TextInAMissingFaceComesOutInJapaneseGlyphs) {
  std::vector<std::vector<bool>> inks;
  for (const char* text : {"時", "分", "半"}) {
    Page page;
    GdiPictures pictures;
    {
      GdiSurface surface(page.dc(), pictures);
      surface.Text({60, 60}, text, FontState{.face = "ＭＳ ゴシック", .height = 60});
    }
    std::vector<bool> ink;
    int dark = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The text is dark on white, so a blue channel under 0x80 counts as ink.
        ink.push_back((page.At(x, y) & 0xFF) < 0x80);
        dark += ink.back();
      }
    }
    // More than 100 ink pixels shows that the character drew something.
    EXPECT_GT(dark, 100) << text;
    inks.push_back(ink);
  }
  // Three characters that differ pairwise rule out every character being drawn as the same box.
  EXPECT_NE(inks[0], inks[1]);
  EXPECT_NE(inks[1], inks[2]);
  EXPECT_NE(inks[0], inks[2]);
}

}  // namespace
}  // namespace quorrin
