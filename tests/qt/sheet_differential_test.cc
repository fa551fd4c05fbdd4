// A sheet painted straight onto an image must equal its display list
// replayed onto another: the list then holds everything the page shows,
// and the surface paints the same calls the same way every time. Keys and
// draw-the-hands sheets show that text is written where the list says.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/qt/page_printers.h"
#include "platform/recording_printer.h"
#include "tests/qt/qt_test_support.h"
#include "tests/test_support.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

using test::CountingFrom;

enum class Page { kSheet, kDrawHands, kKey };

struct SheetCase {
  const char* name;
  int32_t rows;
  int32_t cols;
  int32_t mode;
  uint32_t seed;
  Page page = Page::kSheet;
  AnswerStyle style = AnswerStyle::kKana;
};

// The case's page as the last job on the printer; a key comes after the
// sheet it answers.
void PrintPage(const SheetCase& c, Printer& printer) {
  ProblemTimes times(CountingFrom(c.seed));
  const WorksheetSettings settings{c.rows, c.cols, [&] { return c.mode; }};
  const SheetPictures& pictures = test::TestPictures().sheet();
  if (c.page == Page::kDrawHands) {
    PrintDrawHandsSheet(printer, settings, pictures, times, c.style);
    return;
  }
  const std::vector<ProblemTime> shown = PrintWorksheet(printer, settings, pictures, times);
  if (c.page == Page::kKey) PrintAnswerKey(printer, settings, pictures, shown, c.style);
}

QImage PaintDirectly(const SheetCase& c, int32_t width, int32_t height) {
  ImagePrinter printer({.printable = {width, height}, .dpi = 600});
  PrintPage(c, printer);
  return printer.TakePage();
}

// The last job's display list.
std::string RecordAsText(const SheetCase& c, int32_t width, int32_t height) {
  RecordingPrinter printer(width, height);
  PrintPage(c, printer);
  std::string text = FormatDisplayList(printer.Take(), test::TestPictures().namer());
  return text.substr(text.rfind("begin-doc\n"));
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

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetDifferentialTest,
    testing::Values(SheetCase{"Default4x3", 4, 3, 5, 1}, SheetCase{"HalfHours2x2", 2, 2, 1, 77},
                    SheetCase{"FiveMinutes5x4", 5, 4, 4, 4000000000u},
                    SheetCase{"KanaKey4x3", 4, 3, 5, 1, Page::kKey},
                    SheetCase{"KanjiKey2x2", 2, 2, 1, 9, Page::kKey, AnswerStyle::kKanji},
                    SheetCase{"DigitsDrawHands3x3", 3, 3, 4, 5, Page::kDrawHands,
                              AnswerStyle::kDigits}),
    test::ByName());

// The key's pixels differ from its sheet's only inside the boxes that its
// text records name, and inside every one of them: each text is written
// where the list says and nowhere else.
TEST(AnswerKeyPaintingTest, DiffersFromItsSheetOnlyWhereTheListWrites) {
  constexpr int32_t kWidth = 4760, kHeight = 6814;
  const SheetCase sheet{"Sheet", 4, 3, 5, 1};
  SheetCase key = sheet;
  key.page = Page::kKey;
  const QImage plain = PaintDirectly(sheet, kWidth, kHeight);
  const QImage keyed = PaintDirectly(key, kWidth, kHeight);

  std::vector<QRect> boxes;
  int32_t height = 0;
  for (const DisplayOp& op :
       ParseDisplayList(RecordAsText(key, kWidth, kHeight), test::TestPictures().finder())) {
    if (op.kind == DisplayOp::Kind::kFont) height = op.font.height;
    if (op.kind != DisplayOp::Kind::kText) continue;
    // At most five ems across ("12じ59ふん"), one em down, a pixel to spare.
    const QPoint at(op.points[0].x, op.points[0].y);
    const QPoint half(5 * height / 2 + 1, height / 2 + 1);
    boxes.push_back(QRect(at - half, at + half));
  }
  ASSERT_EQ(boxes.size(), 13u);
  std::vector<int> changed_in(boxes.size(), 0);
  int changed_outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(keyed.constScanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      if (a[x] == b[x]) continue;
      bool inside = false;
      for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].contains(x, y)) continue;
        ++changed_in[i];
        inside = true;
      }
      changed_outside += !inside;
    }
  }
  EXPECT_EQ(changed_outside, 0);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(changed_in[i], 200) << "text " << i + 1;
}

}  // namespace
}  // namespace quorrin
