#include "worksheet/point_rules.h"

#include <gtest/gtest.h>

#include "worksheet/angles.h"

namespace quorrin {
namespace {

using namespace angles;  // NOLINT

TEST(PointRulesTest, PolarPointRoundsEachOffset) {
  const Point c{1000, 1000};
  EXPECT_EQ(PolarPoint(c, 12 * kPiOver6, 484), (Point{1484, 1000}));  // 3 o'clock
  EXPECT_EQ(PolarPoint(c, 9 * kPiOver6, 484), (Point{1000, 516}));    // 12 o'clock
  EXPECT_EQ(PolarPoint(c, 1 * kPiOver6, 484), (Point{1419, 1242}));
}

// At 30 degrees off an axis an odd distance puts the product on or next
// to a half. In extended precision sin(pi/6) * 5 is exactly 2.5 and goes to
// the even 2; at 330 degrees the product lies a hair beyond -2.5 and goes to
// -3; at 210 degrees a hair inside -3.5 and goes to -3.
TEST(PointRulesTest, NearHalfProductsFollowExtendedRounding) {
  const Point c{0, 0};
  EXPECT_EQ(PolarPoint(c, 1 * kPiOver6, 5).y, 2);
  EXPECT_EQ(PolarPoint(c, 1 * kPiOver6, 7).y, 4);
  EXPECT_EQ(PolarPoint(c, 11 * kPiOver6, 5).y, -3);
  EXPECT_EQ(PolarPoint(c, 7 * kPiOver6, 7).y, -3);
}

TEST(PointRulesTest, HubPointsTruncateTowardTheCentre) {
  const Point c{1000, 1000};
  EXPECT_EQ(HubPoint(c, 1 * kPiOver6, 600), (Point{1027, 1015}));
  EXPECT_EQ(HubPoint(c, 5 * kPiOver6, 600), (Point{973, 1015}));  // mirror of 30 degrees
  EXPECT_EQ(HubPoint(c, 12 * kPiOver6, 18), c);                   // below 19 it collapses
}

TEST(PointRulesTest, NegativeDistanceLandsOppositeTheAngle) {
  EXPECT_EQ(PolarPoint({100, 100}, 12 * kPiOver6, -28), (Point{72, 100}));
}

}  // namespace
}  // namespace quorrin
