// A 128-bit unsigned integer of two 64-bit halves, with just what the
// extended arithmetic needs: the full product of two 64-bit mantissas,
// addition, subtraction, shifts and a bit count. It behaves the same with
// every compiler; only the product takes the compiler's 128-bit integer
// where there is one, since that is one instruction on 64-bit processors.
#ifndef QUORRIN_WORKSHEET_U128_H_
#define QUORRIN_WORKSHEET_U128_H_

#include <bit>
#include <compare>
#include <cstdint>

namespace quorrin {

struct U128 {
  uint64_t hi = 0;
  uint64_t lo = 0;

  friend constexpr bool operator==(U128, U128) = default;
  friend constexpr std::strong_ordering operator<=>(U128 a, U128 b) {
    return a.hi != b.hi ? a.hi <=> b.hi : a.lo <=> b.lo;
  }
};

constexpr U128 operator+(U128 a, U128 b) {
  const uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

constexpr U128 operator-(U128 a, U128 b) {
  return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

constexpr U128 ShiftLeft(U128 a, int n) {
  if (n == 0) return a;
  if (n >= 128) return {};
  if (n >= 64) return {a.lo << (n - 64), 0};
  return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

constexpr U128 ShiftRight(U128 a, int n) {
  if (n == 0) return a;
  if (n >= 128) return {};
  if (n >= 64) return {0, a.hi >> (n - 64)};
  return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}

// The low n bits of a, 0 <= n <= 128.
constexpr U128 LowBits(U128 a, int n) {
  if (n >= 128) return a;
  if (n >= 64) return {n == 64 ? 0 : a.hi & ((uint64_t{1} << (n - 64)) - 1), a.lo};
  return {0, n == 0 ? 0 : a.lo & ((uint64_t{1} << n) - 1)};
}

// The number of bits up to and including the highest set one; 0 for 0.
constexpr int BitWidth(U128 a) {
  return a.hi != 0 ? 64 + std::bit_width(a.hi) : std::bit_width(a.lo);
}

// The product from four 32-bit partial products, for compilers without a
// 128-bit integer. Kept callable everywhere so that it is tested everywhere.
constexpr U128 MultiplyInLimbs(uint64_t a, uint64_t b) {
  constexpr uint64_t kLow = 0xFFFF'FFFF;
  const uint64_t a_lo = a & kLow, a_hi = a >> 32;
  const uint64_t b_lo = b & kLow, b_hi = b >> 32;
  const uint64_t lo_lo = a_lo * b_lo;
  const uint64_t hi_lo = a_hi * b_lo;
  const uint64_t lo_hi = a_lo * b_hi;
  const uint64_t hi_hi = a_hi * b_hi;
  // The middle column: each term is below 2^32, so the sum cannot wrap.
  const uint64_t middle = (lo_lo >> 32) + (hi_lo & kLow) + (lo_hi & kLow);
  return {hi_hi + (hi_lo >> 32) + (lo_hi >> 32) + (middle >> 32), (middle << 32) | (lo_lo & kLow)};
}

constexpr U128 Multiply(uint64_t a, uint64_t b) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef unsigned __int128 Wide;  // NOLINT: the compiler's own type
  const Wide p = static_cast<Wide>(a) * b;
  return {static_cast<uint64_t>(p >> 64), static_cast<uint64_t>(p)};
#else
  return MultiplyInLimbs(a, b);
#endif
}

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_U128_H_
