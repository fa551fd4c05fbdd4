// A sheet painted straight onto an image must equal its display list
// replayed onto another: the list then holds everything the page shows,
// and the surface paints the same calls the same way every time.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>

#include "platform/display_list.h"
#include "platform/qt/page_printers.h"
#include "platform/recording_printer.h"
#include "tests/qt/qt_test_support.h"
#include "tests/test_support.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

struct SheetCase {
  const char* name;
  int32_t rows;
  int32_t cols;
  int32_t mode;
  uint32_t seed;
};

SeedCounter CountingFrom(uint32_t seed) {
  return [next = seed]() mutable { return next++; };
}

QImage PaintDirectly(const SheetCase& c, int32_t width, int32_t height) {
  ImagePrinter printer({.printable = {width, height}, .dpi = 600});
  ProblemTimes times(CountingFrom(c.seed));
  PrintWorksheet(printer, {c.rows, c.cols, [&] { return c.mode; }}, test::TestPictures().sheet(),
                 times);
  return printer.TakePage();
}

std::string RecordAsText(const SheetCase& c, int32_t width, int32_t height) {
  RecordingPrinter printer(width, height);
  ProblemTimes times(CountingFrom(c.seed));
  PrintWorksheet(printer, {c.rows, c.cols, [&] { return c.mode; }}, test::TestPictures().sheet(),
                 times);
  return FormatDisplayList(printer.Take(), test::TestPictures().namer());
}

int CountDark(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) dark += qGray(row[x]) < 128;
  }
  return dark;
}

class SheetDifferentialTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetDifferentialTest, DirectPaintingEqualsTheReplayedDisplayList) {
  constexpr int32_t kWidth = 4760, kHeight = 6814;
  const QImage direct = PaintDirectly(GetParam(), kWidth, kHeight);
  ASSERT_EQ(direct.size(), QSize(kWidth, kHeight));
  // Not two blank pages: rims, ticks and hands are there.
  ASSERT_GT(CountDark(direct), kWidth * kHeight / 200);

  const DisplayList list =
      ParseDisplayList(RecordAsText(GetParam(), kWidth, kHeight), test::TestPictures().finder());
  QImage replayed = test::GreyImage(kWidth, kHeight);
  test::DrawOn(replayed, [&](Canvas& canvas) { ReplayDisplayList(list, canvas); });

  ASSERT_EQ(replayed.format(), direct.format());
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    differing += memcmp(direct.constScanLine(y), replayed.constScanLine(y), 4 * kWidth) != 0;
  }
  EXPECT_EQ(differing, 0) << "rows that differ";
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetDifferentialTest,
                         testing::Values(SheetCase{"Default4x3", 4, 3, 5, 1},
                                         SheetCase{"HalfHours2x2", 2, 2, 1, 77},
                                         SheetCase{"FiveMinutes5x4", 5, 4, 4, 4000000000u}),
                         test::ByName());

}  // namespace
}  // namespace quorrin
