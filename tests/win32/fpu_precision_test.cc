// The point rules find the x87 unit as a printer driver may have left it
// and still place every point as in extended precision.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/test_support.h"
#include "worksheet/angles.h"
#include "worksheet/point_rules.h"

namespace quorrin {
namespace {

uint16_t ControlWord() {
  uint16_t control = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(control));
  return control;
}

// What a driver does with fldcw. (msvcrt's _controlfp(_PC_53, _MCW_PC) is
// no help here: on x64 it leaves the x87 precision field alone.)
void SetControlWord(uint16_t control) { __asm__ __volatile__("fldcw %0" : : "m"(control)); }

constexpr uint16_t kFields = 0x0F3F;    // rounding, precision, exception masks
constexpr uint16_t kExtended = 0x033F;  // nearest, 64-bit, all masked

class X87Restored : public ::testing::Test {
 protected:
  void TearDown() override { SetControlWord(0x037F); }
};

struct Setting {
  const char* name;
  uint16_t control;
  friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }
};

class AfterDriverSetting : public X87Restored, public ::testing::WithParamInterface<Setting> {};

// 2π/3 as the dial forms it for the 40-minute tick: its cosine is a hair
// above -1/2, so at radius 3 the offset is -1.4999..., which rounds to -1.
// With a 53-bit product it becomes -1.5 and rounds to -2.
const long double kTwoThirdsPi = 20 * angles::kPiOver30;

TEST_P(AfterDriverSetting, PolarPointIsTheExtendedPrecisionOne) {
  ASSERT_EQ(PolarPoint({100, 100}, kTwoThirdsPi, 3), (Point{99, 103}));
  SetControlWord(GetParam().control);
  EXPECT_EQ(PolarPoint({100, 100}, kTwoThirdsPi, 3), (Point{99, 103}));
  EXPECT_EQ(ControlWord() & kFields, kExtended);
}

TEST_P(AfterDriverSetting, HubPointRestoresTheUnit) {
  const Point expected = HubPoint({952, 1297}, kTwoThirdsPi, 557);
  SetControlWord(GetParam().control);
  EXPECT_EQ(HubPoint({952, 1297}, kTwoThirdsPi, 557), expected);
  EXPECT_EQ(ControlWord() & kFields, kExtended);
}

INSTANTIATE_TEST_SUITE_P(Settings, AfterDriverSetting,
                         ::testing::Values(Setting{"double_precision", 0x027F},
                                           Setting{"round_up", 0x0B7F},
                                           Setting{"zero_divide_unmasked", 0x037B}),
                         test::ByName{});

TEST_F(X87Restored, OtherControlBitsAreLeftAlone) {
  SetControlWord(0x127F);  // 53-bit, plus the legacy infinity-control bit
  PolarPoint({0, 0}, kTwoThirdsPi, 3);
  EXPECT_EQ(ControlWord(), 0x137F);
}

}  // namespace
}  // namespace quorrin
