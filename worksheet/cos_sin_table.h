// The table behind CosSinOf: every page angle a clock can form, with its
// cosine and sine, each as the bits of an 80-bit extended value.
#ifndef QUORRIN_WORKSHEET_COS_SIN_TABLE_H_
#define QUORRIN_WORKSHEET_COS_SIN_TABLE_H_

#include <cstdint>
#include <span>

#include "worksheet/extended.h"

namespace quorrin {

// 32 bytes an entry: the mantissas first, then the sign-and-exponent words.
struct CosSinEntry {
  uint64_t angle_mantissa;
  uint64_t cos_mantissa;
  uint64_t sin_mantissa;
  uint16_t angle_sign_exponent;
  uint16_t cos_sign_exponent;
  uint16_t sin_sign_exponent;

  constexpr Extended angle() const {
    return Extended::FromBits(angle_sign_exponent, angle_mantissa);
  }
  constexpr Extended cos() const { return Extended::FromBits(cos_sign_exponent, cos_mantissa); }
  constexpr Extended sin() const { return Extended::FromBits(sin_sign_exponent, sin_mantissa); }
};

// Sorted by the angle's bits: sign and exponent first, then mantissa, as
// unsigned numbers. Each angle appears once.
std::span<const CosSinEntry> CosSinTable();

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_COS_SIN_TABLE_H_
