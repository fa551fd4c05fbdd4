// The integer model against the x87 unit and glibc, where long double is the
// x87 type: the table, the constants, the angles, and the points that the
// model computes must be exactly what native extended arithmetic gives.
// Built with -fno-builtin, so that cosl and sinl are glibc's at run time.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "tools/x87_long_double.h"
#include "worksheet/angles.h"
#include "worksheet/cos_sin.h"
#include "worksheet/cos_sin_table.h"
#include "worksheet/extended.h"
#include "worksheet/int32.h"
#include "worksheet/point_rules.h"

namespace quorrin {
namespace {

using x87::FromLongDouble;
using x87::ToLongDouble;

// The constants as they were once written, in decimal.
constexpr long double kPiL = 3.14159265358979323846264338327950288L;
constexpr long double kPiOver2L = 1.57079632679489661923132169163975144L;
constexpr long double kPiOver3L = 1.04719755119659774615421446109316763L;
constexpr long double kPiOver4L = 0.785398163397448309615660845819875721L;
constexpr long double kPiOver6L = 0.523598775598298873077107230546583814L;
constexpr long double kPiOver12L = 0.261799387799149436538553615273291907L;
constexpr long double kPiOver30L = 0.104719755119659774615421446109316763L;
constexpr long double kPiOver360L = 0.00872664625997164788461845384244306357L;

TEST(AnglesX87Test, ConstantsAreTheNearestExtendedValues) {
  const struct {
    const char* name;
    Extended bits;
    long double decimal;
    int divisor;
  } kConstants[] = {
      {"pi", angles::kPi, kPiL, 1},
      {"pi/2", angles::kPiOver2, kPiOver2L, 2},
      {"pi/3", angles::kPiOver3, kPiOver3L, 3},
      {"pi/4", angles::kPiOver4, kPiOver4L, 4},
      {"pi/6", angles::kPiOver6, kPiOver6L, 6},
      {"pi/12", angles::kPiOver12, kPiOver12L, 12},
      {"pi/30", angles::kPiOver30, kPiOver30L, 30},
      {"pi/360", angles::kPiOver360, kPiOver360L, 360},
  };
  for (const auto& c : kConstants) {
    EXPECT_EQ(FromLongDouble(c.decimal), c.bits) << c.name;
    // Within half a unit in the last place of a 113-bit reference.
    const __float128 exact =
        strtoflt128("3.14159265358979323846264338327950288419716939937510", nullptr) / c.divisor;
    const long double value = ToLongDouble(c.bits);
    const long double ulp = nextafterl(value, INFINITY) - value;
    EXPECT_LE(fabsq(static_cast<__float128>(value) - exact), static_cast<__float128>(ulp) / 2)
        << c.name;
  }
}

TEST(CosSinX87Test, TableHoldsGlibcsValues) {
  for (const CosSinEntry& entry : CosSinTable()) {
    const long double angle = ToLongDouble(entry.angle());
    EXPECT_EQ(FromLongDouble(cosl(angle)), entry.cos()) << static_cast<double>(angle);
    EXPECT_EQ(FromLongDouble(sinl(angle)), entry.sin()) << static_cast<double>(angle);
  }
}

// The page angles as native long double formulas form them, the terms in
// the order the drawing code writes them.
std::set<std::pair<uint16_t, uint64_t>> NativeAngles() {
  std::set<std::pair<uint16_t, uint64_t>> angles;
  const auto add = [&](long double angle) {
    const Extended bits = FromLongDouble(angle);
    angles.emplace(bits.sign_exponent(), bits.mantissa());
  };
  volatile int32_t start = 0;  // keeps the compiler from folding the formulas
  for (int32_t k = start + 1; k <= 60; ++k) add(k * kPiOver30L);
  for (int32_t k = start + 1; k <= 12; ++k) add(k * kPiOver6L);
  for (int32_t hour = start; hour < 12; ++hour) {
    for (int32_t minute = start; minute < 60; ++minute) {
      const long double hour_angle = hour * kPiOver6L + minute * kPiOver360L;
      add(hour_angle - kPiL);
      add(hour_angle - kPiOver2L);
      add(hour_angle);
      const long double minute_angle = minute * kPiOver30L;
      add(minute_angle - kPiOver2L);
      for (long double spread : {kPiOver3L, kPiOver4L, kPiOver6L, kPiOver12L}) {
        add((minute_angle - spread) - kPiOver2L);
        add((minute_angle + spread) - kPiOver2L);
      }
    }
  }
  return angles;
}

TEST(CosSinX87Test, TableHoldsExactlyTheAnglesNativeArithmeticForms) {
  std::set<std::pair<uint16_t, uint64_t>> table;
  for (const CosSinEntry& entry : CosSinTable()) {
    table.emplace(entry.angle_sign_exponent, entry.angle_mantissa);
  }
  EXPECT_EQ(table, NativeAngles());
}

// The reference: the point rules in native extended arithmetic.
I32 Low32(int64_t offset) { return I32(static_cast<int32_t>(offset)); }

Point NativePolarPoint(Point c, long double theta, int32_t rho) {
  const long double distance = rho;
  return {(I32(c.x) + Low32(llrintl(cosl(theta) * distance))).value(),
          (I32(c.y) + Low32(llrintl(sinl(theta) * distance))).value()};
}

Point NativeHubPoint(Point c, long double theta, int32_t r) {
  const long double radius = r;
  return {(I32(c.x) + Low32(llrintl(cosl(theta) * radius) / 19)).value(),
          (I32(c.y) + Low32(llrintl(sinl(theta) * radius) / 19)).value()};
}

// Counts the products value * rho that the model rounds differently.
int64_t ProductMismatches(Extended value, int32_t rho) {
  const int64_t model = (value * Extended(rho)).RoundToInt64();
  const int64_t native = llrintl(ToLongDouble(value) * static_cast<long double>(rho));
  return model != native ? 1 : 0;
}

TEST(PointsX87Test, EveryAngleAtEveryDistanceUpTo4096) {
  int64_t mismatches = 0;
  for (const CosSinEntry& entry : CosSinTable()) {
    for (int32_t rho = -4096; rho <= 4096; ++rho) {
      mismatches += ProductMismatches(entry.cos(), rho) + ProductMismatches(entry.sin(), rho);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PointsX87Test, EveryAngleAtTheEdgesOfTheRange) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const Point kCentres[] = {{0, 0}, {1000, 1000}, {kMax, kMin}, {kMin, kMax}};
  for (const CosSinEntry& entry : CosSinTable()) {
    const long double theta = ToLongDouble(entry.angle());
    for (const int32_t rho : {0, 1, -1, kMin, kMax, kMin + 1, kMax - 1}) {
      for (const Point c : kCentres) {
        ASSERT_EQ(PolarPoint(c, entry.angle(), rho), NativePolarPoint(c, theta, rho)) << rho;
        ASSERT_EQ(HubPoint(c, entry.angle(), rho), NativeHubPoint(c, theta, rho)) << rho;
      }
    }
  }
}

TEST(PointsX87Test, RandomAnglesDistancesAndCentres) {
  const auto table = CosSinTable();
  std::mt19937_64 random(20261217);
  std::uniform_int_distribution<size_t> pick(0, table.size() - 1);
  std::uniform_int_distribution<int32_t> any;
  for (int i = 0; i < 1'000'000; ++i) {
    const CosSinEntry& entry = table[pick(random)];
    const long double theta = ToLongDouble(entry.angle());
    const Point c{any(random), any(random)};
    const int32_t rho = any(random);
    ASSERT_EQ(PolarPoint(c, entry.angle(), rho), NativePolarPoint(c, theta, rho)) << rho;
    ASSERT_EQ(HubPoint(c, entry.angle(), rho), NativeHubPoint(c, theta, rho)) << rho;
  }
}

// The distances rho for which value * rho lies within 2^-28 of a half,
// where a rounding fault would show. Found without a search over all rho:
// with A the first 62 fractional bits of |value|, they are the x with
// A x mod 2^62 in a window around 2^61.
__extension__ typedef unsigned __int128 Wide;  // NOLINT: the compiler's own type
constexpr Wide kNone = ~Wide{0};

// The smallest x >= 0 with lo <= (a x mod m) <= hi, for a < m and
// lo <= hi < m, by the Euclidean recursion on (a, m); kNone if there is none.
Wide FirstInWindow(Wide a, Wide m, Wide lo, Wide hi) {
  if (lo == 0) return 0;
  if (a == 0) return kNone;
  Wide x = (lo + a - 1) / a;
  if (a * x <= hi) return x;
  const Wide y = FirstInWindow(m % a, a, (a - hi % a) % a, (a - lo % a) % a);
  if (y == kNone) return kNone;
  x = (m * y + lo + a - 1) / a;
  return a * x - m * y <= hi ? x : kNone;
}

std::vector<int32_t> NearHalfDistances(Extended value, int limit) {
  std::vector<int32_t> found;
  const int exponent = (value.sign_exponent() & 0x7FFF) - Extended::kBias;
  if (value.IsZero() || exponent < -62 || exponent >= 0) return found;
  constexpr Wide kModulus = Wide{1} << 62;
  // |value| 2^62, whose low 62 bits are the fraction; truncation moves
  // A rho by less than rho, well inside the window's slack.
  const Wide a = (Wide{value.mantissa()} >> (1 - exponent)) % kModulus;
  const Wide lo = kModulus / 2 - (Wide{1} << 34) - (Wide{1} << 31);
  const Wide hi = kModulus / 2 + (Wide{1} << 34) + (Wide{1} << 31);
  Wide x = FirstInWindow(a, kModulus, lo, hi);
  while (x != kNone && x <= std::numeric_limits<int32_t>::max() &&
         static_cast<int>(found.size()) < limit) {
    found.push_back(static_cast<int32_t>(x));
    // The next x + y: a y mod 2^62 wraps into the window shifted by r.
    const Wide r = a * x % kModulus;
    const Wide up = r < hi ? FirstInWindow(a, kModulus, 1, hi - r) : kNone;
    const Wide down =
        r > lo ? FirstInWindow(a, kModulus, kModulus - (r - lo), kModulus - 1) : kNone;
    const Wide y = up < down ? up : down;
    if (y == kNone) break;
    x += y;
  }
  return found;
}

TEST(PointsX87Test, DistancesWhoseProductsLieNextToAHalf) {
  int64_t near_half = 0;
  int64_t mismatches = 0;
  for (const CosSinEntry& entry : CosSinTable()) {
    for (const Extended value : {entry.cos(), entry.sin()}) {
      // A value with few bits, such as 1/2, has a half at every odd rho.
      for (const int32_t rho : NearHalfDistances(value, 200)) {
        const long double product = ToLongDouble(value) * static_cast<long double>(rho);
        const long double fraction = fabsl(product - floorl(product) - 0.5L);
        if (fraction < 0x1p-28L) near_half += 2;  // rho and -rho
        mismatches += ProductMismatches(value, rho) + ProductMismatches(value, -rho);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // A window of 2^-27 over 2^31 distances holds about 16 for each value
  // and sign, so some 120,000 in all: the search did find them.
  EXPECT_GT(near_half, 100'000);
}

// Random operands: a spread of exponents, and pairs close in size, where
// additions cancel and roundings sit on ties.
Extended RandomValue(std::mt19937_64& random, int min_exponent, int max_exponent) {
  std::uniform_int_distribution<int> exponent(min_exponent, max_exponent);
  const uint64_t mantissa = random() | (uint64_t{1} << 63);
  const uint16_t sign = (random() & 1) != 0 ? Extended::kSignBit : 0;
  return Extended::FromBits(static_cast<uint16_t>(sign | (exponent(random) + Extended::kBias)),
                            mantissa);
}

Extended Near(std::mt19937_64& random, Extended x) {
  const int shift = static_cast<int>(random() % 4);
  const uint64_t nudge = random() >> (static_cast<int>(random() % 64));
  const uint64_t mantissa =
      (x.mantissa() + ((random() & 1) != 0 ? nudge : -nudge)) | (uint64_t{1} << 63);
  const uint16_t sign = (random() & 1) != 0 ? Extended::kSignBit : 0;
  return Extended::FromBits(static_cast<uint16_t>(sign | ((x.sign_exponent() & 0x7FFF) - shift)),
                            mantissa);
}

TEST(ExtendedX87Test, RandomOperationsEqualNativeOnes) {
  std::mt19937_64 random(1910);
  for (int i = 0; i < 1'000'000; ++i) {
    const Extended a = RandomValue(random, -70, 70);
    const Extended b = i % 2 == 0 ? RandomValue(random, -70, 70) : Near(random, a);
    const long double x = ToLongDouble(a);
    const long double y = ToLongDouble(b);
    ASSERT_EQ(a * b, FromLongDouble(x * y)) << i;
    ASSERT_EQ(a + b, FromLongDouble(x + y)) << i;
    ASSERT_EQ(a - b, FromLongDouble(x - y)) << i;
  }
}

TEST(ExtendedX87Test, RandomRoundingsAndConversionsEqualNativeOnes) {
  std::mt19937_64 random(360);
  std::uniform_int_distribution<int32_t> any;
  for (int i = 0; i < 1'000'000; ++i) {
    const Extended value = RandomValue(random, -3, 62);
    ASSERT_EQ(value.RoundToInt64(), llrintl(ToLongDouble(value))) << i;
    // Halves exactly: a mantissa whose last set bit is the half's.
    const Extended half =
        Extended::FromBits(value.sign_exponent(), value.mantissa() & ~((uint64_t{1} << 10) - 1));
    ASSERT_EQ(half.RoundToInt64(), llrintl(ToLongDouble(half))) << i;
    const int32_t n = any(random);
    ASSERT_EQ(Extended(n), FromLongDouble(static_cast<long double>(n))) << n;
  }
}

}  // namespace
}  // namespace quorrin
