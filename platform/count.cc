/*
 * Parses a spin edit's text by hand. Blanks and a sign are stripped first. A hex prefix then picks
 * the hex reader, which returns the raw 32-bit pattern. Otherwise the decimal reader returns a
 * magnitude, which is range-checked after the sign is applied.
 */
#include "platform/count.h"

#include <optional>

namespace quorrin {
namespace {

std::optional<uint32_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Up to eight hex digits, nothing after them.
std::optional<uint32_t> ReadHexPattern(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  uint32_t pattern = 0;
  for (char c : digits) {
    const std::optional<uint32_t> digit = HexDigit(c);
    if (!digit) return std::nullopt;
    // At most eight digits are read, so the pattern never loses a bit.
    pattern = pattern << 4 | *digit;
  }
  return pattern;
}

// Decimal digits only; the magnitude, or nothing once it passes 2^31.
std::optional<int64_t> ReadDecimalMagnitude(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Stopping just past 2^31 keeps the int64 from overflowing and still admits the magnitude of
    // INT32_MIN.
    if (magnitude > int64_t{1} << 31) return std::nullopt;
  }
  return magnitude;
}

}  // namespace

int32_t ReadCount(std::string_view text, int32_t otherwise) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  std::string_view hex;
  bool is_hex = true;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    hex = text.substr(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    hex = text.substr(2);
  } else {
    is_hex = false;
  }

  if (is_hex) {
    const std::optional<uint32_t> pattern = ReadHexPattern(hex);
    if (!pattern) return otherwise;
    // A minus wraps the pattern: "-$1" gives 0xFFFFFFFF, that is -1, as does "$FFFFFFFF".
    const uint32_t bits = negative ? 0u - *pattern : *pattern;
    return static_cast<int32_t>(bits);
  }

  const std::optional<int64_t> magnitude = ReadDecimalMagnitude(text);
  if (!magnitude) return otherwise;
  const int64_t value = negative ? -*magnitude : *magnitude;
  // "2147483648" falls back to otherwise, while "-2147483648" gives INT32_MIN.
  if (value > INT32_MAX || value < INT32_MIN) return otherwise;
  return static_cast<int32_t>(value);
}

}  // namespace quorrin
