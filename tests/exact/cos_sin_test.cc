/*
 * Tests CosSinOf against CosSinTable: the table holds 1910 entries sorted strictly by the angle's
 * bits, and every entry is found with exactly its stored values. The zero angle gives exactly 1
 * and 0, and an angle missing from the table throws std::logic_error naming its bits. The hour
 * hand throws for hour 12.
 */
#include "worksheet/cos_sin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/canvas.h"
#include "worksheet/angles.h"
#include "worksheet/cos_sin_table.h"
#include "worksheet/hands.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

using namespace angles;  // NOLINT

// Orders first by the sign-and-exponent field, then by mantissa.
bool BitsBefore(const CosSinEntry& a, const CosSinEntry& b) {
  if (a.angle_sign_exponent != b.angle_sign_exponent) {
    return a.angle_sign_exponent < b.angle_sign_exponent;
  }
  return a.angle_mantissa < b.angle_mantissa;
}

TEST(CosSinTableTest, HoldsEachAngleOnceInOrder) {
  const auto table = CosSinTable();
  EXPECT_EQ(table.size(), 1910u);
  // adjacent_find with !BitsBefore stops at the first pair that is not strictly ascending, so
  // finding none shows both order and no duplicates.
  EXPECT_TRUE(std::adjacent_find(table.begin(), table.end(), [](const auto& a, const auto& b) {
                return !BitsBefore(a, b);
              }) == table.end());
}

TEST(CosSinTest, LooksUpEveryEntry) {
  for (const CosSinEntry& entry : CosSinTable()) {
    const CosSin values = CosSinOf(entry.angle());
    // Exact equality, not a tolerance.
    EXPECT_EQ(values.cos, entry.cos());
    EXPECT_EQ(values.sin, entry.sin());
  }
}

TEST(CosSinTest, TwelveOClockSharpIsTheZeroAngle) {
  const CosSin values = CosSinOf(0 * kPiOver6 + 0 * kPiOver360);
  EXPECT_EQ(values.cos, Extended(1));
  EXPECT_EQ(values.sin, Extended(0));
}

TEST(CosSinTest, AnAngleNoClockFormsIsALogicError) {
  try {
    CosSinOf(kPiOver6 * kPiOver6);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "no cosine and sine for the angle with bits 0x3FFD:8C5E220C657F10BB");
  }
}

// The table covers hours 0 to 11; hour 12 forms angles beyond it.
TEST(CosSinTest, AnHourBeyondElevenIsALogicError) {
  Canvas canvas;
  const SheetGeometry g = ComputeSheetGeometry(4760, 6814, 4, 3);
  // {11, 59} is the last hour and minute the table covers.
  EXPECT_NO_THROW(DrawHourHandOutline(canvas, g, {1000, 1000}, {11, 59}));
  EXPECT_THROW(DrawHourHandOutline(canvas, g, {1000, 1000}, {12, 0}), std::logic_error);
}

}  // namespace
}  // namespace quorrin
