// Conversions between the integer model of the 80-bit extended type and the
// x87 long double that has the same bits. Only for the tools and tests that
// check the model against the hardware and glibc, on x86.
#ifndef QUORRIN_TOOLS_X87_LONG_DOUBLE_H_
#define QUORRIN_TOOLS_X87_LONG_DOUBLE_H_

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "worksheet/extended.h"

static_assert(LDBL_MANT_DIG == 64, "these checks need the x87 80-bit long double");

namespace quorrin::x87 {

// The x87 type is stored little-endian: the mantissa, then sign and exponent.
inline long double ToLongDouble(Extended x) {
  long double value = 0;
  const uint64_t mantissa = x.mantissa();
  const uint16_t sign_exponent = x.sign_exponent();
  std::memcpy(&value, &mantissa, sizeof mantissa);
  std::memcpy(reinterpret_cast<char*>(&value) + sizeof mantissa, &sign_exponent,
              sizeof sign_exponent);
  return value;
}

inline Extended FromLongDouble(long double value) {
  uint64_t mantissa = 0;
  uint16_t sign_exponent = 0;
  std::memcpy(&mantissa, &value, sizeof mantissa);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&value) + sizeof mantissa,
              sizeof sign_exponent);
  return Extended::FromBits(sign_exponent, mantissa);
}

}  // namespace quorrin::x87

#endif  // QUORRIN_TOOLS_X87_LONG_DOUBLE_H_
