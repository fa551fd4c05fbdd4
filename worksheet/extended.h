// The 80-bit extended floating-point arithmetic that the clock points are
// defined in, modelled exactly in integers: a sign, a 64-bit mantissa with
// an explicit leading bit, and a 15-bit biased exponent, laid out as the
// x87 unit stores the type. Every operation rounds its exact result to
// nearest, ties to even, at 64 bits of mantissa, as the x87 unit does at
// extended precision. So the same angles and points come out on every
// processor, whatever its own long double is.
//
// Only normal numbers and +0 occur here: angles stay within a few turns,
// distances within 32 bits, and the smallest nonzero angle is 2^-63. A
// result outside the normal range is a logic error.
#ifndef QUORRIN_WORKSHEET_EXTENDED_H_
#define QUORRIN_WORKSHEET_EXTENDED_H_

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "worksheet/u128.h"

namespace quorrin {

class Extended {
 public:
  static constexpr int kBias = 16383;
  static constexpr uint16_t kSignBit = 0x8000;

  constexpr Extended() = default;  // +0

  // Exact: every 32-bit integer fits in the mantissa.
  constexpr Extended(int32_t value)  // NOLINT: integers enter formulas as they are
      : Extended(
            value < 0,
            U128{0, value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)},
            0) {}

  // The value with the x87 unit's bits: sign and biased exponent in the top
  // 16 bits, then the 64-bit mantissa, leading bit included.
  static constexpr Extended FromBits(uint16_t sign_exponent, uint64_t mantissa) {
    Extended x;
    x.sign_exponent_ = sign_exponent;
    x.mantissa_ = mantissa;
    return x;
  }
  constexpr uint16_t sign_exponent() const { return sign_exponent_; }
  constexpr uint64_t mantissa() const { return mantissa_; }

  constexpr bool IsZero() const { return mantissa_ == 0; }

  // Bit for bit; +0 and -0 differ, though -0 never arises from the
  // operations below on the program's values.
  friend constexpr bool operator==(Extended, Extended) = default;

  friend constexpr Extended operator*(Extended a, Extended b) {
    const bool negative = a.negative() != b.negative();
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    // m_a 2^(e_a - 63) * m_b 2^(e_b - 63), exactly, then rounded.
    return Extended(negative, Multiply(a.mantissa_, b.mantissa_),
                    a.exponent() + b.exponent() - 126);
  }

  friend constexpr Extended operator+(Extended a, Extended b) { return Sum(a, b, false); }
  friend constexpr Extended operator-(Extended a, Extended b) { return Sum(a, b, true); }

  // Rounds to the nearest integer, ties to even, as the x87 unit's integer
  // store does in its default mode; a value beyond 64 bits gives INT64_MIN,
  // its "integer indefinite".
  constexpr int64_t RoundToInt64() const {
    if (IsZero()) return 0;
    const int e = exponent();
    if (e >= 63) return std::numeric_limits<int64_t>::min();
    if (e < -1) return 0;  // below a half
    // The integer part is the mantissa's top e + 1 bits.
    const int fraction_bits = 63 - e;  // 1 to 64
    uint64_t integer = fraction_bits == 64 ? 0 : mantissa_ >> fraction_bits;
    const uint64_t fraction =
        fraction_bits == 64 ? mantissa_ : mantissa_ & ((uint64_t{1} << fraction_bits) - 1);
    const uint64_t half = uint64_t{1} << (fraction_bits - 1);
    if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
    if (integer > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return std::numeric_limits<int64_t>::min();
    }
    const auto magnitude = static_cast<int64_t>(integer);
    return negative() ? -magnitude : magnitude;
  }

 private:
  static constexpr Extended Zero(bool negative) { return FromBits(negative ? kSignBit : 0, 0); }

  // The nonzero value magnitude * 2^scale, rounded to 64 bits of mantissa;
  // +0 for a zero magnitude.
  constexpr Extended(bool negative, U128 magnitude, int scale) {
    const int top = BitWidth(magnitude) - 1;
    if (top < 0) return;
    uint64_t mantissa = 0;
    int exponent = top + scale;
    if (top <= 63) {
      mantissa = magnitude.lo << (63 - top);
    } else {
      const int dropped = top - 63;
      mantissa = ShiftRight(magnitude, dropped).lo;
      const U128 rest = LowBits(magnitude, dropped);
      const U128 half = ShiftLeft(U128{0, 1}, dropped - 1);
      if (rest > half || (rest == half && (mantissa & 1) != 0)) {
        if (++mantissa == 0) {  // carried out of the top: 2^64 is 2^63 one place up
          mantissa = uint64_t{1} << 63;
          ++exponent;
        }
      }
    }
    const int biased = exponent + kBias;
    if (biased <= 0 || biased >= 0x7FFF) throw std::logic_error("extended value out of range");
    sign_exponent_ = static_cast<uint16_t>((negative ? kSignBit : 0) | biased);
    mantissa_ = mantissa;
  }

  constexpr bool negative() const { return (sign_exponent_ & kSignBit) != 0; }
  // The value is mantissa 2^(exponent - 63).
  constexpr int exponent() const { return (sign_exponent_ & 0x7FFF) - kBias; }

  // a + b, or a - b: the magnitudes are added or the smaller is taken from
  // the larger, at 62 bits below the larger's last place. Bits of the smaller
  // shifted out below that are kept as one sticky bit, which rounds exactly
  // as they would, since a shift that loses bits leaves at most one place of
  // cancellation and so 61 bits between the sticky bit and the rounding place.
  static constexpr Extended Sum(Extended a, Extended b, bool subtract) {
    const bool b_negative = b.negative() != subtract;
    if (a.IsZero() && b.IsZero()) return Zero(a.negative() && b_negative);
    if (b.IsZero()) return a;
    if (a.IsZero())
      return FromBits(static_cast<uint16_t>(b.sign_exponent_ ^ (subtract ? kSignBit : 0)),
                      b.mantissa_);
    bool big_negative = a.negative();
    Extended big = a, small = b;
    if (b.exponent() > a.exponent() ||
        (b.exponent() == a.exponent() && b.mantissa_ > a.mantissa_)) {
      big = b;
      small = a;
      big_negative = b_negative;
    }
    constexpr int kGuard = 62;
    const U128 large = ShiftLeft(U128{0, big.mantissa_}, kGuard);
    U128 little = ShiftLeft(U128{0, small.mantissa_}, kGuard);
    const int shift = big.exponent() - small.exponent();
    if (shift > 0) {
      const bool lost = shift >= 128 || LowBits(little, shift) != U128{};
      little = ShiftRight(little, shift);
      if (lost) little.lo |= 1;
    }
    const bool same_sign = a.negative() == b_negative;
    const U128 magnitude = same_sign ? large + little : large - little;
    if (magnitude == U128{}) return Zero(false);  // x - x is +0 when rounding to nearest
    return Extended(big_negative, magnitude, big.exponent() - 63 - kGuard);
  }

  uint16_t sign_exponent_ = 0;
  uint64_t mantissa_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_EXTENDED_H_
