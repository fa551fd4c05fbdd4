/*
 * Tests ComputeSheetGeometry, which takes the printable width and height in pixels and the counts
 * of rows and columns, and CellCentre, which gives a clock's centre by row and column. The exact
 * fields are pinned for the 4760 x 6814 page. Radius and centres are checked over several grids,
 * including ones where the radius goes to zero or negative. Zero counts must throw
 * DivisionByZeroError, and extreme inputs must give wrapped, defined numbers.
 */
#include "worksheet/sheet_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using ::testing::ElementsAreArray;

// Every field is compared exactly, so any change in rounding or margins fails here.
TEST(SheetGeometryTest, DefaultGridOnTheLaserPage) {
  const SheetGeometry g = ComputeSheetGeometry(4760, 6814, 4, 3);
  EXPECT_EQ(g, (SheetGeometry{.w = 4760,
                              .h = 6194,
                              .t = 619,
                              .m = 238,
                              .s = 433,
                              .a = 557,
                              .b = 634,
                              .r = 557,
                              .u = 27,
                              .n = 92,
                              .p = 1428,
                              .q = 1489}));
}

struct GridCase {
  const char* name;
  int32_t page_width, page_height, rows, cols;
  int32_t a, b, r;
  std::vector<int32_t> centre_xs;  // of row 1, left to right
  std::vector<int32_t> centre_ys;  // of column 1, top to bottom
  // Makes GoogleTest print the case name instead of the struct's bytes.
  friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class SheetGeometryGridTest : public ::testing::TestWithParam<GridCase> {};

// In every case listed, r equals the smaller of a and b. Empty centre lists skip the CellCentre
// calls, which suits the grids whose radius is zero or negative.
TEST_P(SheetGeometryGridTest, RadiusAndCentres) {
  const GridCase& c = GetParam();
  const SheetGeometry g = ComputeSheetGeometry(c.page_width, c.page_height, c.rows, c.cols);
  EXPECT_EQ(g.a, c.a);
  EXPECT_EQ(g.b, c.b);
  EXPECT_EQ(g.r, c.r);
  std::vector<int32_t> xs, ys;
  for (int32_t col = 1; col <= static_cast<int32_t>(c.centre_xs.size()); ++col) {
    xs.push_back(CellCentre(g, 1, col).x);
  }
  for (int32_t row = 1; row <= static_cast<int32_t>(c.centre_ys.size()); ++row) {
    ys.push_back(CellCentre(g, row, 1).y);
  }
  EXPECT_THAT(xs, ElementsAreArray(c.centre_xs));
  EXPECT_THAT(ys, ElementsAreArray(c.centre_ys));
}

// In FourByThree, neighbouring centres lie 1428 apart across and 1489 apart down, the p and q of
// the default geometry above.
INSTANTIATE_TEST_SUITE_P(
    Grids, SheetGeometryGridTest,
    ::testing::Values(
        GridCase{"FourByThree",
                 4760,
                 6814,
                 4,
                 3,
                 557,
                 634,
                 557,
                 {952, 2380, 3808},
                 {1297, 2786, 4275, 5764}},
        GridCase{"TwoByTwoTakesTheColumnLimit",
                 4760,
                 6814,
                 2,
                 2,
                 1115,
                 1011,
                 1011,
                 {1309, 3451},
                 {1872, 4850}},
        GridCase{"OneByOne", 4760, 6814, 1, 1, 2230, 2142, 2142, {2380}, {3246}},
        GridCase{"NegativeRowsGiveANegativeRadius", 4760, 6814, -1, 3, -2230, 634, -2230, {}, {}},
        GridCase{"NineteenColumnsCollapseTheDials", 4760, 6814, 4, 19, 557, 0, 0, {}, {}},
        GridCase{"TwentyFiveColumnsTurnThemOver", 4760, 6814, 4, 25, 557, -28, -28, {}, {}},
        GridCase{"TallerPage", 4800, 6600, 4, 3, 540, 640, 540, {}, {}}),
    test::ByName());

// h comes out as 10/11 of the page height: 6600 * 10 / 11 = 6000, just as 6814 gives 6194 above.
TEST(SheetGeometryTest, TallerPageAnswerBand) {
  const SheetGeometry g = ComputeSheetGeometry(4800, 6600, 4, 3);
  EXPECT_EQ(g.h, 6000);
  EXPECT_EQ(g.s, 420);
}

// The pair {0, -1} shows that a zero count throws even when the other count is negative. A call
// that returns adds a failure naming the grid.
TEST(SheetGeometryTest, ZeroCountsDivideByZero) {
  for (auto [rows, cols] : {std::pair{0, 3}, {4, 0}, {0, 0}, {0, -1}}) {
    try {
      ComputeSheetGeometry(4760, 6814, rows, cols);
      ADD_FAILURE() << rows << " x " << cols << " did not fail";
    } catch (const DivisionByZeroError& error) {
      EXPECT_STREQ(error.what(), "ゼロによる除算");
    }
  }
}

// Grids and pages far outside anything sensible still give defined numbers:
// lengths wrap at 32 bits instead of overflowing.
TEST(SheetGeometryTest, ExtremeInputsWrapInsteadOfOverflowing) {
  // INT32_MAX * 10 is taken in unsigned 32 bits, where it wraps, before the division by 11.
  const SheetGeometry g = ComputeSheetGeometry(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
  EXPECT_EQ(g.h, static_cast<int32_t>(static_cast<uint32_t>(INT32_MAX) * 10u) / 11);
  EXPECT_EQ(g.t, 0);
  EXPECT_EQ(ComputeSheetGeometry(1, 1, -1, -1).p, -1);
}

// CellCentre takes the row first and the column second. (2, 3) is in the third column, x 3808, and
// the second row, y 2786.
TEST(SheetGeometryTest, ClockNumbersFollowRowsThenColumns) {
  const SheetGeometry g = ComputeSheetGeometry(4760, 6814, 4, 3);
  EXPECT_EQ(CellCentre(g, 2, 3), (Point{3808, 2786}));
  EXPECT_EQ(CellCentre(g, 4, 1), (Point{952, 5764}));
}

}  // namespace
}  // namespace quorrin
