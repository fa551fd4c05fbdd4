// The built-in artwork, as compiled into the program, against what the
// sheet and the window expect of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/embedded_files.h"
#include "platform/bitmap_graphic.h"
#include "platform/builtin_pictures.h"
#include "platform/jpeg_graphic.h"

namespace quorrin {
namespace {

// Checks the pictures compiled into the program against the formats and looks the sheet and window
// rely on. It covers the twelve numeral bitmaps, the name picture's JPEG markers and ink, the
// program icon's two images and the desktop PNGs. Header fields are read straight from the bytes.
// U32 and U16 read little-endian integers at a byte offset, as BMP and ICO headers store them. The
// top byte is widened to uint32_t before its shift by 24, so a byte of 128 or more never overflows
// a signed int.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Each parameter is a numeral from 1 to 12, and it picks kBuiltinPictures[n - 1].
class NumeralTest : public ::testing::TestWithParam<int> {};

TEST_P(NumeralTest, IsA32By32PalettedBitmapInFiveGreys) {
  const int n = GetParam();
  const std::span<const uint8_t> file =
      FindEmbeddedFile(kBuiltinPictures[static_cast<size_t>(n - 1)].file);
  // The 2102 bytes are 1078 of headers and palette plus 32 rows of 32 one-byte pixels. A 32-byte
  // row is already a multiple of four, so the rows carry no padding.
  ASSERT_EQ(file.size(), 2102u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), 2102u);   // file size
  EXPECT_EQ(U32(file, 10), 1078u);  // pixels after 14 + 40 + 1024 bytes
  EXPECT_EQ(U32(file, 14), 40u);    // information header
  EXPECT_EQ(U32(file, 18), 32u);
  EXPECT_EQ(U32(file, 22), 32u);
  EXPECT_EQ(U16(file, 28), 8);   // bits a pixel
  EXPECT_EQ(U32(file, 30), 0u);  // uncompressed

  // Pixels are RGB triples, row by row from the top, so pixel (x, y) starts at (y * 32 + x) * 3.
  const RgbImage image = ReadBitmap(file)->Pixels();
  std::set<int> greys;
  int top = 32, bottom = -1;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t* p = &image.pixels[(y * 32 + x) * 3];
      ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "not grey at " << x << "," << y;
      greys.insert(p[0]);
      // top and bottom close in on the first and last rows holding any pixel that is not pure
      // white.
      if (p[0] != 255) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // Numerals 1 and 11 use three greys; every other numeral uses five.
  const std::set<int> expected =
      n == 1 || n == 11 ? std::set<int>{0, 127, 255} : std::set<int>{0, 63, 127, 191, 255};
  EXPECT_EQ(greys, expected);
  // The ink must reach at least from row 3 down to row 28.
  EXPECT_LE(top, 3);  // about rows 2 to 30
  EXPECT_GE(bottom, 28);
  EXPECT_EQ(image.pixels[0], 255);  // white ground
}

// Range excludes its end, so this runs 1 to 12.
INSTANTIATE_TEST_SUITE_P(OneToTwelve, NumeralTest, ::testing::Range(1, 13));

// The markers of a baseline JFIF file with 4:2:0 chroma.
TEST(NamePictureTest, IsABaselineJfifWithHalvedChroma) {
  const std::span<const uint8_t> file = FindEmbeddedFile(kBuiltinPictures[kNamePictureIndex].file);
  ASSERT_GT(file.size(), 20u);
  ASSERT_EQ(file[0], 0xFF);
  ASSERT_EQ(file[1], 0xD8);
  bool saw_jfif = false, saw_sof0 = false;
  // Each segment length counts its own two length bytes but not the two marker bytes. That is why
  // the body is subspan(at + 4, length - 2) and the walk advances 2 + length.
  for (size_t at = 2; at + 4 <= file.size();) {
    ASSERT_EQ(file[at], 0xFF) << "marker expected at " << at;
    const uint8_t marker = file[at + 1];
    const size_t length = file[at + 2] << 8 | file[at + 3];
    const auto segment = file.subspan(at + 4, length - 2);
    if (marker == 0xE0) {
      EXPECT_EQ(std::string(segment.begin(), segment.begin() + 5), std::string("JFIF\0", 5));
      EXPECT_EQ(segment[5], 1);  // version 1.01
      EXPECT_EQ(segment[6], 1);
      saw_jfif = true;
    }
    // Refuses every other start-of-frame marker in this range; 0xC4 and 0xCC fall inside the range
    // but are not frame headers.
    EXPECT_FALSE(marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC)
        << "not baseline: marker " << int(marker);
    if (marker == 0xC0) {
      EXPECT_EQ(segment[0], 8);                      // bits a sample
      EXPECT_EQ(segment[1] << 8 | segment[2], 109);  // height
      EXPECT_EQ(segment[3] << 8 | segment[4], 276);  // width
      ASSERT_EQ(segment[5], 3);                      // Y, Cb, Cr
      // Component entries are three bytes (id, sampling, table) from segment[6], so the sampling
      // bytes sit at 7, 10 and 13.
      EXPECT_EQ(segment[7], 0x22);                   // Y sampled 2 x 2
      EXPECT_EQ(segment[10], 0x11);                  // Cb 1 x 1
      EXPECT_EQ(segment[13], 0x11);                  // Cr 1 x 1
      saw_sof0 = true;
    }
    if (marker == 0xDA) break;  // entropy-coded data follows
    at += 2 + length;
  }
  EXPECT_TRUE(saw_jfif);
  EXPECT_TRUE(saw_sof0);
}

TEST(NamePictureTest, IsMostlyWhiteWithAThickBlackWord) {
  const RgbImage image = DecodeJpeg(FindEmbeddedFile(kBuiltinPictures[kNamePictureIndex].file));
  ASSERT_EQ(image.width, 276);
  ASSERT_EQ(image.height, 109);
  size_t dark = 0;
  int left = image.width, right = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Only the red channel is read: below 96 counts as ink.
      if (image.pixels[(y * image.width + x) * 3] < 96) {
        ++dark;
        left = std::min(left, x), right = std::max(right, x);
      }
    }
  }
  // For 276 x 109 = 30084 pixels, the ink must cover more than about 3610 of them and fewer than
  // 15042.
  const double ink = double(dark) / (image.width * image.height);
  EXPECT_GT(ink, 0.12);  // a thick pen
  EXPECT_LT(ink, 0.5);
  EXPECT_LT(left, 20);  // the word spans nearly the whole picture
  EXPECT_GT(right, 255);
}

TEST(ProgramIconTest, HoldsA32And16ImageIn16ColoursWithMasks) {
  const std::span<const uint8_t> file = FindEmbeddedFile("quorrin.ico");
  ASSERT_GE(file.size(), 6u + 2 * 16);
  EXPECT_EQ(U16(file, 0), 0);  // reserved
  EXPECT_EQ(U16(file, 2), 1);  // icon
  ASSERT_EQ(U16(file, 4), 2);
  const uint8_t kStandardPalette[16][3] = {
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  const int kSides[] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    // The directory follows the 6-byte header, one 16-byte entry per image: 32 first, then 16.
    const size_t entry = 6 + 16 * i;
    const int side = kSides[i];
    EXPECT_EQ(file[entry], side);
    EXPECT_EQ(file[entry + 1], side);
    EXPECT_EQ(file[entry + 2], 16);  // colours
    const uint32_t size = U32(file, entry + 8);
    const uint32_t offset = U32(file, entry + 12);
    ASSERT_LE(size_t{offset} + size, file.size());
    const auto dib = file.subspan(offset, size);
    EXPECT_EQ(U32(dib, 0), 40u);
    EXPECT_EQ(U32(dib, 4), uint32_t(side));
    EXPECT_EQ(U32(dib, 8), uint32_t(2 * side));  // colour rows and mask rows
    EXPECT_EQ(U16(dib, 14), 4);
    for (int c = 0; c < 16; ++c) {
      const uint8_t* quad = &dib[40 + 4 * c];  // blue, green, red, 0
      EXPECT_EQ(quad[2], kStandardPalette[c][0]) << "colour " << c;
      EXPECT_EQ(quad[1], kStandardPalette[c][1]) << "colour " << c;
      EXPECT_EQ(quad[0], kStandardPalette[c][2]) << "colour " << c;
    }
    // At 4 bits a pixel, the colour data is side * side / 2 bytes. The 1-bit mask rows are rounded
    // up to four bytes. For 32 that gives 512 + 4 * 32, so the size is 40 + 64 + 512 + 128 = 744.
    // For 16 it gives 128 + 4 * 16, so the size is 296.
    const size_t xor_bytes = size_t(side) * side / 2;
    const size_t mask_stride = (size_t(side) / 8 + 3) / 4 * 4;
    EXPECT_EQ(size, 40 + 64 + xor_bytes + mask_stride * side);
  }
}

// Checks only the second signature byte and the big-endian width in bytes 16 to 19, where a PNG's
// header chunk keeps it.
TEST(DesktopIconsTest, ArePngsOfTheirSize) {
  for (int side : {16, 32, 48, 256}) {
    const auto file = FindEmbeddedFile("quorrin-" + std::to_string(side) + ".png");
    ASSERT_GT(file.size(), 24u) << side;
    EXPECT_EQ(file[1], 'P');
    const uint32_t width = file[16] << 24 | file[17] << 16 | file[18] << 8 | file[19];
    EXPECT_EQ(width, uint32_t(side));
  }
}

}  // namespace
}  // namespace quorrin
