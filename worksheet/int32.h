// Page arithmetic: signed 32-bit integers that wrap around on overflow (two's
// complement, as the page lengths always have), and a division that truncates
// toward zero and refuses a zero divisor. Wrapping keeps absurd grids and
// page sizes well defined instead of undefined.
#ifndef QUORRIN_WORKSHEET_INT32_H_
#define QUORRIN_WORKSHEET_INT32_H_

#include <compare>
#include <cstdint>

#include "platform/errors.h"

namespace quorrin {

class I32 {
 public:
  constexpr I32(int32_t value) : value_(value) {}  // NOLINT: reads as a plain integer
  constexpr int32_t value() const { return value_; }
  friend constexpr auto operator<=>(I32, I32) = default;

  friend constexpr I32 operator+(I32 a, I32 b) { return Wrap(U(a) + U(b)); }
  friend constexpr I32 operator-(I32 a, I32 b) { return Wrap(U(a) - U(b)); }
  friend constexpr I32 operator*(I32 a, I32 b) { return Wrap(U(a) * U(b)); }
  friend constexpr I32 operator-(I32 a) { return Wrap(0u - U(a)); }

  // Truncates toward zero, like div; the one quotient that does not fit,
  // INT32_MIN div -1, wraps to INT32_MIN.
  friend constexpr I32 operator/(I32 a, I32 b) {
    if (b.value_ == 0) throw DivisionByZeroError();
    if (b.value_ == -1) return -a;
    return I32(a.value_ / b.value_);
  }

 private:
  static constexpr uint32_t U(I32 a) { return static_cast<uint32_t>(a.value_); }
  static constexpr I32 Wrap(uint32_t bits) { return I32(static_cast<int32_t>(bits)); }

  int32_t value_;
};

constexpr I32 Min(I32 a, I32 b) { return a.value() < b.value() ? a : b; }

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_INT32_H_
