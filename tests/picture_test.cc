/*
 * Tests the picture readers and the picture loader. ReadBitmap is checked against a hand-built
 * 8-bit bitmap and against damaged copies of an embedded numeral. JpegGraphic is checked against
 * djpeg's decoding of the embedded name picture and against damaged copies of it. Damaged input of
 * either kind must throw PictureError. PictureLoader's lookup by class name and extension is
 * checked, and so is a printed sheet built without the JPEG kind, which may differ only in the
 * name picture's draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/embedded_files.h"
#include "cli/sheet_pictures.h"
#include "platform/bitmap_graphic.h"
#include "platform/builtin_pictures.h"
#include "platform/errors.h"
#include "platform/jpeg_graphic.h"
#include "platform/picture_loader.h"
#include "tests/test_support.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

using Bytes = std::vector<uint8_t>;

// The index is n - 1, so n counts from 1: Numeral(8) copies the file of builtin entry 7.
Bytes Numeral(int n) {
  const auto file = FindEmbeddedFile(kBuiltinPictures[static_cast<size_t>(n - 1)].file);
  return {file.begin(), file.end()};
}

// Writes v least significant byte first, as bitmap header fields are stored: v = 108 at 14 fills
// bytes 14..17 with 108, 0, 0, 0.
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// A named way of damaging a bitmap; PrintTo makes gtest show the name instead of the function
// object.
struct BrokenBitmap {
  const char* name;
  std::function<void(Bytes&)> damage;
  friend void PrintTo(const BrokenBitmap& c, std::ostream* os) { *os << c.name; }
};

class BrokenBitmapTest : public ::testing::TestWithParam<BrokenBitmap> {};

// Every case starts from a valid numeral file, so each throw comes from the one damage applied.
TEST_P(BrokenBitmapTest, IsAnErrorNotACrash) {
  Bytes file = Numeral(8);
  GetParam().damage(file);
  EXPECT_THROW(ReadBitmap(file), PictureError);
}

// Offsets follow the BMP layout of a 14-byte file header then a 40-byte info header: 10 holds the
// pixel data offset, 14 the info header size, 18 the width, 22 the height, 28 the bits per pixel,
// 30 the compression and 46 the palette entry count.
INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenBitmapTest,
    ::testing::Values(BrokenBitmap{"Empty", [](Bytes& b) { b.clear(); }},
                      BrokenBitmap{"HeadersOnly", [](Bytes& b) { b.resize(54); }},
                      BrokenBitmap{"PixelsCutShort", [](Bytes& b) { b.resize(b.size() - 1); }},
                      BrokenBitmap{"NoSignature", [](Bytes& b) { b[0] = 'X'; }},
                      BrokenBitmap{"OtherInfoHeader", [](Bytes& b) { Put32(b, 14, 108); }},
                      BrokenBitmap{"ZeroWidth", [](Bytes& b) { Put32(b, 18, 0); }},
                      BrokenBitmap{"HugeWidth", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); }},
                      BrokenBitmap{"MinimumHeight", [](Bytes& b) { Put32(b, 22, 0x80000000); }},
                      BrokenBitmap{"TallerThanItsData", [](Bytes& b) { Put32(b, 22, 33); }},
                      BrokenBitmap{"FourBits", [](Bytes& b) { b[28] = 4; }},
                      BrokenBitmap{"RunLength", [](Bytes& b) { Put32(b, 30, 1); }},
                      BrokenBitmap{"OversizePalette", [](Bytes& b) { Put32(b, 46, 257); }},
                      BrokenBitmap{"PixelsInsidePalette", [](Bytes& b) { Put32(b, 10, 100); }},
                      BrokenBitmap{"PixelsPastTheEnd", [](Bytes& b) { Put32(b, 10, 0xFFFFFFF0); }},
                      BrokenBitmap{"IndexPastPalette",
                                   [](Bytes& b) {
                                     Put32(b, 46, 16);  // a 16-entry palette, and pixel 255
                                     // 1078 is 14 + 40 + 256 * 4, the first byte past a 256-entry
                                     // palette; with the count cut to 16, index 255 has no palette
                                     // entry.
                                     b[1078] = 255;
                                   }}),
    test::ByName());

TEST(BitmapTest, ReadsBottomUpRowsThroughThePalette) {
  // 2 x 2, rows padded to 4 bytes, bottom row first: bottom row red, top
  // row index 1 (white) then 0 (black).
  Bytes file(14 + 40 + 8 + 8, 0);
  file[0] = 'B', file[1] = 'M';
  Put32(file, 2, uint32_t(file.size()));
  // Pixels start at 62 = 14 + 40 + 8, right after the two 4-byte palette entries.
  Put32(file, 10, 62);
  Put32(file, 14, 40);
  Put32(file, 18, 2);
  Put32(file, 22, 2);
  // One plane and 8 bits per pixel; the compression field at 30 stays 0, meaning uncompressed.
  file[26] = 1, file[28] = 8;
  Put32(file, 46, 2);
  const uint8_t palette[] = {0, 0, 255, 0, 255, 255, 255, 0};  // red, white (BGR0)
  std::copy(std::begin(palette), std::end(palette), file.begin() + 54);
  // Each row is 2 index bytes padded to 4, so the bottom row starts at 62 and the top row at 66.
  file[62] = 0, file[63] = 0;  // bottom row
  file[66] = 1, file[67] = 0;  // top row
  const RgbImage image = ReadBitmap(file)->Pixels();
  // Output runs top row first in RGB order: the top row gives 255,255,255 for index 1 then 255,0,0
  // for index 0, and the bottom row gives two reds. The palette's blue-green-red bytes come out
  // reversed.
  EXPECT_THAT(image.pixels, ::testing::ElementsAre(255, 255, 255, 255, 0, 0,  //
                                                   255, 0, 0, 255, 0, 0));
}

Bytes NameJpeg() {
  const auto file = FindEmbeddedFile(kBuiltinPictures[kNamePictureIndex].file);
  return {file.begin(), file.end()};
}

// What libjpeg-turbo's own decoder gives with its default settings. A
// cross-built test cannot run the tool, so the build machine's djpeg wrote
// its output at build time: the Windows library must decode what the Linux
// one does.
Bytes DecodeWithDjpeg(const std::string& path) {
#ifdef QUORRIN_DJPEG_OUTPUT
  (void)path;
  // When the build supplies a saved djpeg output, that file is read in place of a pipe; otherwise
  // djpeg runs now through popen.
  FILE* pipe = std::fopen(QUORRIN_DJPEG_OUTPUT, "rb");
#else
  FILE* pipe = popen(("djpeg -pnm '" + path + "'").c_str(), "r");
#endif
  // An empty result makes the caller's assertion report that djpeg did not run, instead of
  // comparing against nothing.
  if (pipe == nullptr) return {};
  Bytes ppm;
  for (int c; (c = fgetc(pipe)) != EOF;) ppm.push_back(uint8_t(c));
#ifdef QUORRIN_DJPEG_OUTPUT
  std::fclose(pipe);
#else
  pclose(pipe);
#endif
  // "P6\n276 109\n255\n" then the pixels
  int newlines = 0;
  // The three newlines end the magic, size and maxval lines; everything after the third is raw RGB
  // bytes.
  size_t at = 0;
  while (at < ppm.size() && newlines < 3) newlines += ppm[at++] == '\n';
  return {ppm.begin() + at, ppm.end()};
}

TEST(JpegTest, DecodesLikeTheLibrarysOwnTool) {
  const RgbImage image = JpegGraphic(NameJpeg()).Pixels();
  EXPECT_EQ(image.width, 276);
  EXPECT_EQ(image.height, 109);
  ASSERT_EQ(image.pixels.size(), 276u * 109u * 3u);
  const Bytes reference = DecodeWithDjpeg(QUORRIN_ASSETS_DIR "/name.jpg");
  ASSERT_FALSE(reference.empty()) << "djpeg did not run";
  // The comparison is byte for byte, so any rounding difference in the decoder fails it.
  EXPECT_TRUE(image.pixels == reference);
}

TEST(JpegTest, DecodesOnceAndKeepsTheImage) {
  const JpegGraphic graphic(NameJpeg());
  // Equal addresses show that Pixels returns one stored image instead of decoding into a new one
  // on each call.
  EXPECT_EQ(&graphic.Pixels(), &graphic.Pixels());
}

struct BrokenJpeg {
  const char* name;
  std::function<void(Bytes&)> damage;
  bool fails_at_load;  // the header already shows it
  friend void PrintTo(const BrokenJpeg& c, std::ostream* os) { *os << c.name; }
};

class BrokenJpegTest : public ::testing::TestWithParam<BrokenJpeg> {};

// Damage that the header already shows must make the constructor throw; other damage shows up only
// when Pixels decodes.
TEST_P(BrokenJpegTest, IsAnErrorNotAnExitOrAGreyPicture) {
  Bytes file = NameJpeg();
  GetParam().damage(file);
  if (GetParam().fails_at_load) {
    EXPECT_THROW(JpegGraphic{file}, PictureError);
    return;
  }
  const JpegGraphic graphic(file);
  EXPECT_THROW(graphic.Pixels(), PictureError);
  EXPECT_THROW(graphic.Pixels(), PictureError);  // and again, not a stale half
}

INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenJpegTest,
    ::testing::Values(BrokenJpeg{"Empty", [](Bytes& b) { b.clear(); }, true},
                      BrokenJpeg{"NotAJpeg", [](Bytes& b) { b.assign(100, 'x'); }, true},
                      BrokenJpeg{"HeaderCut", [](Bytes& b) { b.resize(200); }, true},
                      BrokenJpeg{"DataCutInHalf", [](Bytes& b) { b.resize(b.size() / 2); }, false},
                      BrokenJpeg{"DataScrambled",
                                 [](Bytes& b) {
                                   // Sixty-four 0xFF bytes are written into the middle of the
                                   // compressed data, leaving the header intact, so the failure
                                   // can only come at Pixels.
                                   for (size_t i = b.size() / 2; i < b.size() / 2 + 64; ++i)
                                     b[i] = 0xFF;
                                 },
                                 false}),
    test::ByName());

// A fresh loader knows TBitmap but not TJPEGImage, and loading a class it does not know returns
// null.
TEST(PictureLoaderTest, FindsKindsByNameAndExtension) {
  PictureLoader loader;
  EXPECT_NE(loader.FindByClassName("TBitmap"), nullptr);
  EXPECT_EQ(loader.FindByClassName("TJPEGImage"), nullptr);
  EXPECT_EQ(loader.Load("TJPEGImage", NameJpeg()), nullptr);  // an empty picture

  // Registering the JPEG kind makes one kind reachable through both the "jpg" and the "jpeg"
  // extension.
  RegisterJpegKind(loader);
  const PictureKind* jpeg = loader.FindByExtension("jpg");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg, loader.FindByExtension("jpeg"));
  EXPECT_EQ(jpeg->class_name, "TJPEGImage");
  EXPECT_EQ(jpeg->description, "JPEG イメージファイル");
  ASSERT_NE(loader.Load("TJPEGImage", NameJpeg()), nullptr);
  // Class names that were never registered still load as null.
  EXPECT_EQ(loader.Load("TGIFImage", NameJpeg()), nullptr);
}

// Prints one worksheet on a recording printer of 4760 x 6814 with times counting from 99, so two
// calls differ only in their pictures. Each recorded op becomes one text line, using the pictures'
// namer.
std::vector<std::string> SeededSheet(const cli::BuiltinPictures& pictures) {
  RecordingPrinter printer(4760, 6814);
  ProblemTimes times(test::CountingFrom(99));
  PrintWorksheet(printer, {4, 3, [] { return 5; }}, pictures.sheet(), times);
  std::vector<std::string> lines;
  for (const DisplayOp& op : printer.ops()) {
    std::string line;
    AppendDisplayOp(op, pictures.namer(), line);
    lines.push_back(line);
  }
  return lines;
}

TEST(PictureLoaderTest, WithoutTheJpegKindOnlyTheNamePictureIsMissing) {
  PictureLoader bare;
  PictureLoader full;
  RegisterJpegKind(full);
  const cli::BuiltinPictures without_jpeg(bare);
  const cli::BuiltinPictures with_jpeg(full);
  // Without the JPEG kind the sheet's name picture is null.
  EXPECT_EQ(without_jpeg.sheet().name, nullptr);

  std::vector<std::string> expected = SeededSheet(with_jpeg);
  // The draw of the name picture still happens without JPEG, only with an empty name, so blanking
  // that one line of the full output must give exactly the bare output.
  auto name_line =
      std::find(expected.begin(), expected.end(), "stretchdraw 1870 176 2380 346 name\n");
  ASSERT_NE(name_line, expected.end());
  *name_line = "stretchdraw 1870 176 2380 346 \n";
  EXPECT_EQ(SeededSheet(without_jpeg), expected);
}

}  // namespace
}  // namespace quorrin
