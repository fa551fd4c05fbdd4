/*
 * Table-driven tests of ReadCount, which reads a whole text as a 32-bit signed count. It accepts
 * decimal or hex (with a $, 0x, 0X or bare x prefix), an optional sign and leading blanks, and any
 * refused text reads as 0. Eight hex digits are taken as a bit pattern, so "$FFFFFFFF" is -1,
 * while a ninth digit is refused even when the value is small.
 */
#include "platform/count.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quorrin {
namespace {

struct CountCase {
  const char* name;
  const char* text;
  int32_t value;
  // Makes gtest print the case's name instead of its raw bytes.
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class ReadCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ReadCountTest, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(ReadCount(GetParam().text), GetParam().value) << "text: '" << GetParam().text << "'";
}

// Leading blanks are accepted but a tab, a trailing blank or a full-width digit is not.
// test::ByName() names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCountTest,
    ::testing::Values(
        CountCase{"Plain", "3", 3}, CountCase{"LeadingBlank", " 3", 3},
        CountCase{"LeadingBlanks", "   7", 7}, CountCase{"Plus", "+3", 3},
        CountCase{"Minus", "-3", -3}, CountCase{"Dollar", "$3", 3}, CountCase{"DollarA", "$A", 10},
        CountCase{"ZeroX", "0x10", 16}, CountCase{"BareX", "x10", 16},
        CountCase{"UpperZeroX", "0X1f", 31}, CountCase{"NegativeHex", "-$10", -16},
        CountCase{"HexPattern", "$FFFFFFFF", -1}, CountCase{"HexMinimum", "$80000000", INT32_MIN},
        CountCase{"NineHexDigits", "$000000001", 0}, CountCase{"PrefixAlone", "0x", 0},
        CountCase{"TrailingBlank", "3 ", 0}, CountCase{"Letters", "abc", 0},
        CountCase{"Empty", "", 0}, CountCase{"SignAlone", "-", 0},
        CountCase{"BlankInsideSign", "- 3", 0}, CountCase{"Decimal", "2.5", 0},
        CountCase{"FullWidthDigit", "３", 0}, CountCase{"TabBefore", "\t3", 0},
        CountCase{"Maximum", "2147483647", INT32_MAX}, CountCase{"PastMaximum", "2147483648", 0},
        CountCase{"Minimum", "-2147483648", INT32_MIN}, CountCase{"PastMinimum", "-2147483649", 0},
        CountCase{"ManyDigits", "99999999999999999999", 0}, CountCase{"LeadingZeros", "0004", 4}),
    test::ByName());

}  // namespace
}  // namespace quorrin
