/*
 * Filters typed characters and works out the text a step produces; both typed-text helpers apply
 * the one character rule.
 */
#include "platform/ui/spin_text.h"

#include <algorithm>

#include "platform/count.h"

namespace quorrin {

bool AcceptsTypedCharacter(char32_t character, char32_t decimal_separator) {
  if (character >= U'0' && character <= U'9') return true;
  if (character == U'+' || character == U'-' || character == decimal_separator) return true;
  // Enter is checked before the control-character test below, which would otherwise let it
  // through.
  if (character == U'\r' || character == U'\n') return false;
  // Other control characters and DEL pass, such as backspace 0x08; letters and all other printable
  // characters are refused.
  return character < 0x20 || character == 0x7F;
}

bool AcceptsTypedText(std::u32string_view text, char32_t decimal_separator) {
  return std::all_of(text.begin(), text.end(), [decimal_separator](char32_t character) {
    return AcceptsTypedCharacter(character, decimal_separator);
  });
}

std::u32string AcceptedTypedText(std::u32string_view text, char32_t decimal_separator) {
  std::u32string kept;
  for (char32_t character : text) {
    if (AcceptsTypedCharacter(character, decimal_separator)) kept.push_back(character);
  }
  return kept;
}

std::string SteppedText(std::string_view text, int32_t delta, int32_t min_value,
                        int32_t max_value) {
  const int32_t value = ReadCount(text, min_value);
  if (min_value == 0 && max_value == 0) {
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    const uint32_t stepped = static_cast<uint32_t>(value) + static_cast<uint32_t>(delta);
    return std::to_string(static_cast<int32_t>(stepped));
  }
  // The sum is widened to 64 bits so that it cannot overflow before clamping: with min 1 and max
  // 10, the text "10" plus 1 gives 11, which clamps to 10.
  const int64_t stepped = std::clamp<int64_t>(int64_t{value} + delta, min_value, max_value);
  return std::to_string(stepped);
}

}  // namespace quorrin
