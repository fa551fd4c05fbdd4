// The integer model of extended arithmetic on every processor. The expected
// bits are what the x87 unit gives for the same operations; the x87 checks
// (x87_agreement_test.cc) compare the model with the hardware at large.
#include "worksheet/extended.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "tests/test_support.h"
#include "worksheet/u128.h"

namespace quorrin {

// gtest prints an Extended in a failure message as its raw fields: four hex digits of sign and
// exponent, then 16 of mantissa. kOne prints as 0x3FFF:8000000000000000, which is 23 characters
// and fits the buffer.
void PrintTo(Extended x, std::ostream* os) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%04X:%016" PRIX64, x.sign_exponent(), x.mantissa());
  *os << text;
}

namespace {

// Builds a value from its raw bits: the sign in bit 15, the biased exponent below it, and a
// mantissa whose bit 63 is the explicit integer bit. The value is mantissa·2^(exponent−0x3FFF−63),
// so 0x3FFF with only bit 63 set is 1.
constexpr Extended X(uint16_t sign_exponent, uint64_t mantissa) {
  return Extended::FromBits(sign_exponent, mantissa);
}

constexpr Extended kOne = X(0x3FFF, 0x8000'0000'0000'0000);
constexpr Extended kThree = X(0x4000, 0xC000'0000'0000'0000);
// 1/3 is 0.0101… in binary. Its first 64 significant bits are 1010…10, and the next bits, 1010…,
// are above a half, so the last digit rounds up to B.
constexpr Extended kThird = X(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB);
constexpr Extended kOnePlusUlp = X(0x3FFF, 0x8000'0000'0000'0001);          // 1 + 2^-63
constexpr Extended kOneAndAHalfPlusUlp = X(0x3FFF, 0xC000'0000'0000'0001);  // 1.5 + 2^-63
constexpr Extended kTwoMinusUlp = X(0x3FFF, 0xFFFF'FFFF'FFFF'FFFF);         // 2 - 2^-63
constexpr Extended kHalfUlpOfOne = X(0x3FBF, 0x8000'0000'0000'0000);        // 2^-64
// 1.5·2^-63: added to 1 it gives a tie between 1 + 2^-63 and 1 + 2^-62.
constexpr Extended kOneAndAHalfUlpsOfOne = X(0x3FC0, 0xC000'0000'0000'0000);
// 2^-64 + 2^-127 and 2^-65 + 2^-128: their last bit falls below the guard
// bits of a sum with 1, so only the sticky bit carries it.
constexpr Extended kJustOverHalfUlp = X(0x3FBF, 0x8000'0000'0000'0001);
constexpr Extended kQuarterUlpOfOne = X(0x3FBE, 0x8000'0000'0000'0000);  // 2^-65
constexpr Extended kJustOverQuarterUlp = X(0x3FBE, 0x8000'0000'0000'0001);
constexpr Extended kEighthUlpOfOne = X(0x3FBD, 0x8000'0000'0000'0000);  // 2^-66
// Far enough below 1 that it reaches only the sticky bit of a sum with 1.
constexpr Extended kFarBelow = X(0x3F37, 0x8000'0000'0000'0000);        // 2^-200

enum class Op { kAdd, kSubtract, kMultiply };

// One row of the table of operations: a op b must give expected. The name labels the case when it
// is printed.
struct OpCase {
  const char* name;
  Op op;
  Extended a;
  Extended b;
  Extended expected;
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class ExtendedOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(ExtendedOpTest, RoundsLikeTheX87Unit) {
  const OpCase& c = GetParam();
  const Extended result = c.op == Op::kAdd        ? c.a + c.b
                          : c.op == Op::kSubtract ? c.a - c.b
                                                  : c.a * c.b;
  EXPECT_EQ(result, c.expected);
}

// Worked examples. (1+2^-63)² = 1 + 2^-62 + 2^-126, and the last term is far below half an ulp, so
// the mantissa ends …02. (1+2^-63)(1.5+2^-63) = 1.5 + 2.5·2^-63 + 2^-126, which is above the tie,
// so it ends …03. (2−2^-63) + 2^-64 is a tie on an odd mantissa, so it rounds up to 2 and carries
// into the exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedOpTest,
    ::testing::Values(
        OpCase{"third_times_three_rounds_to_one", Op::kMultiply, kThird, kThree, kOne},
        OpCase{"product_just_below_a_half_rounds_down", Op::kMultiply, kOnePlusUlp, kOnePlusUlp,
               X(0x3FFF, 0x8000'0000'0000'0002)},
        OpCase{"product_above_a_half_rounds_up", Op::kMultiply, kOnePlusUlp, kOneAndAHalfPlusUlp,
               X(0x3FFF, 0xC000'0000'0000'0003)},
        OpCase{"product_moves_up_an_exponent", Op::kMultiply, kOneAndAHalfPlusUlp,
               kOneAndAHalfPlusUlp, X(0x4000, 0x9000'0000'0000'0002)},
        OpCase{"largest_mantissas", Op::kMultiply, kTwoMinusUlp, kTwoMinusUlp,
               X(0x4000, 0xFFFF'FFFF'FFFF'FFFE)},
        OpCase{"zero_product_keeps_the_sign", Op::kMultiply, Extended(-3), Extended(0),
               X(0x8000, 0)},
        OpCase{"aligned_sum_rounds", Op::kAdd, kThird, kOne, X(0x3FFF, 0xAAAA'AAAA'AAAA'AAAB)},
        OpCase{"tie_on_an_even_mantissa_stays", Op::kAdd, kOne, kHalfUlpOfOne, kOne},
        OpCase{"tie_on_an_odd_mantissa_goes_up", Op::kAdd, kOne, kOneAndAHalfUlpsOfOne,
               X(0x3FFF, 0x8000'0000'0000'0002)},
        OpCase{"tie_carries_into_the_exponent", Op::kAdd, kTwoMinusUlp, kHalfUlpOfOne,
               X(0x4000, 0x8000'0000'0000'0000)},
        OpCase{"shifted_out_bits_break_a_tie", Op::kAdd, kOne, kJustOverHalfUlp,
               X(0x3FFF, 0x8000'0000'0000'0001)},
        OpCase{"difference_on_a_tie_goes_to_even", Op::kSubtract, kOne, kQuarterUlpOfOne, kOne},
        OpCase{"difference_below_a_tie", Op::kSubtract, kOne, kEighthUlpOfOne, kOne},
        OpCase{"difference_above_a_tie", Op::kSubtract, kOne, kJustOverQuarterUlp,
               X(0x3FFE, 0xFFFF'FFFF'FFFF'FFFF)},
        OpCase{"difference_with_a_far_smaller_value", Op::kSubtract, kOne, kFarBelow, kOne},
        OpCase{"difference_drops_one_place", Op::kSubtract, kOne, kJustOverHalfUlp,
               X(0x3FFE, 0xFFFF'FFFF'FFFF'FFFF)},
        OpCase{"cancellation_is_exact", Op::kSubtract, kOnePlusUlp, kOne,
               X(0x3FC0, 0x8000'0000'0000'0000)},
        OpCase{"negative_cancellation", Op::kSubtract, kOne, kOnePlusUlp,
               X(0xBFC0, 0x8000'0000'0000'0000)},
        OpCase{"equal_values_cancel_to_plus_zero", Op::kSubtract, kThree, kThree, Extended()},
        OpCase{"sum_of_opposite_signs", Op::kAdd, Extended(-7), kThree, Extended(-4)},
        OpCase{"zero_plus_a_value", Op::kAdd, Extended(), kThird, kThird},
        OpCase{"zero_minus_a_value", Op::kSubtract, Extended(), kThird,
               X(0xBFFD, 0xAAAA'AAAA'AAAA'AAAB)}),
    test::ByName());

// Extended(-7) has sign 0x8000 on exponent 0x4001 (2^2) with mantissa 1.75. INT32_MIN is −2^31 at
// exponent 0x401E. INT32_MAX is 31 ones, the top 31 bits of the mantissa, at 2^30.
TEST(ExtendedTest, IntegersConvertExactly) {
  EXPECT_EQ(Extended(0), Extended());
  EXPECT_EQ(Extended(1), kOne);
  EXPECT_EQ(Extended(3), kThree);
  EXPECT_EQ(Extended(-7), X(0xC001, 0xE000'0000'0000'0000));
  EXPECT_EQ(Extended(std::numeric_limits<int32_t>::min()), X(0xC01E, 0x8000'0000'0000'0000));
  EXPECT_EQ(Extended(std::numeric_limits<int32_t>::max()), X(0x401D, 0xFFFF'FFFE'0000'0000));
}

// One row for RoundToInt64: a value and the int64 it must round to.
struct RoundCase {
  const char* name;
  Extended value;
  int64_t expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class ExtendedRoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(ExtendedRoundTest, RoundsHalfToEven) {
  EXPECT_EQ(GetParam().value.RoundToInt64(), GetParam().expected);
}

// 0x403D is 2^62, so the mantissa ending in 1 gives 2^62 + 0.5. That is a tie, and 2^62 is even,
// so it stays 2^62. An all-ones mantissa there gives 2^63 − 0.5, which rounds to the even 2^63 and
// does not fit, so the result is INT64_MIN. −2^63 fits exactly. −3.5 goes to the even −4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedRoundTest,
    ::testing::Values(RoundCase{"zero", Extended(), 0}, RoundCase{"far_below_a_half", kFarBelow, 0},
                      RoundCase{"just_below_a_half", X(0x3FFD, 0xFFFF'FFFF'FFFF'FFFF), 0},
                      RoundCase{"a_half", X(0x3FFE, 0x8000'0000'0000'0000), 0},
                      RoundCase{"three_quarters", X(0x3FFE, 0xC000'0000'0000'0000), 1},
                      RoundCase{"one_and_a_half", X(0x3FFF, 0xC000'0000'0000'0000), 2},
                      RoundCase{"two_and_a_half", X(0x4000, 0xA000'0000'0000'0000), 2},
                      RoundCase{"minus_two_and_a_half", X(0xC000, 0xA000'0000'0000'0000), -2},
                      RoundCase{"minus_three_and_a_half", X(0xC000, 0xE000'0000'0000'0000), -4},
                      RoundCase{"just_above_two_and_a_half", X(0x4000, 0xA000'0000'0000'0001), 3},
                      RoundCase{"two_to_the_62_and_a_half", X(0x403D, 0x8000'0000'0000'0001),
                                int64_t{1} << 62},
                      RoundCase{"int32_min", Extended(std::numeric_limits<int32_t>::min()),
                                std::numeric_limits<int32_t>::min()},
                      // Beyond 64 bits the x87 unit stores its "integer indefinite".
                      RoundCase{"rounds_up_to_two_to_the_63", X(0x403D, 0xFFFF'FFFF'FFFF'FFFF),
                                std::numeric_limits<int64_t>::min()},
                      RoundCase{"minus_two_to_the_63", X(0xC03E, 0x8000'0000'0000'0000),
                                std::numeric_limits<int64_t>::min()},
                      RoundCase{"beyond_two_to_the_63", X(0x403E, 0x8110'3CB9'FB22'0000),
                                std::numeric_limits<int64_t>::min()}),
    test::ByName());

// 0x7FFE is the largest normal exponent and 0x0001 the smallest. Squaring either one leaves the
// normal range, and so does doubling huge.
TEST(ExtendedTest, ResultsOutsideTheNormalRangeAreRefused) {
  const Extended huge = X(0x7FFE, 0x8000'0000'0000'0000);
  const Extended tiny = X(0x0001, 0x8000'0000'0000'0000);
  EXPECT_THROW(huge * huge, std::logic_error);
  EXPECT_THROW(tiny * tiny, std::logic_error);
  EXPECT_THROW(huge + huge, std::logic_error);
}

// The limb product must equal the one-instruction product, which the
// program uses wherever the compiler has a 128-bit integer.
TEST(U128Test, ProductInLimbsIsTheFullProduct) {
  // U128 is written {high, low}. For example, (2^64−1)² = 2^128 − 2^65 + 1 is {…FE, 1}, and
  // (2^63+1)² = 2^126 + 2^64 + 1 is {0x4000…0001, 1}.
  const struct {
    uint64_t a, b;
    U128 expected;
  } kCases[] = {
      {0, 0xFFFF'FFFF'FFFF'FFFF, {0, 0}},
      {1, 0xFFFF'FFFF'FFFF'FFFF, {0, 0xFFFF'FFFF'FFFF'FFFF}},
      {0xFFFF'FFFF'FFFF'FFFF, 0xFFFF'FFFF'FFFF'FFFF, {0xFFFF'FFFF'FFFF'FFFE, 1}},
      {0x1'0000'0000, 0x1'0000'0000, {1, 0}},
      {0xFFFF'FFFF, 0xFFFF'FFFF, {0, 0xFFFF'FFFE'0000'0001}},
      {0x8000'0000'0000'0001, 0x8000'0000'0000'0001, {0x4000'0000'0000'0001, 1}},
      {0xC90F'DAA2'2168'C235,
       0x860A'91C1'6B9B'2C23,
       {0x6946'9989'4C1F'4C8C, 0x34EC'3477'4FCA'A93F}},
  };
  // Both ways of multiplying are held to the same expected words, so they must agree with each
  // other as well as with the table.
  for (const auto& c : kCases) {
    EXPECT_EQ(MultiplyInLimbs(c.a, c.b), c.expected) << std::hex << c.a << " * " << c.b;
    EXPECT_EQ(Multiply(c.a, c.b), c.expected) << std::hex << c.a << " * " << c.b;
  }
}

}  // namespace
}  // namespace quorrin
