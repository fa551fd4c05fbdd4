// The spin edit's rules, apart from any toolkit: which typed characters it
// takes and what a step turns its text into.
#ifndef QUORRIN_PLATFORM_UI_SPIN_TEXT_H_
#define QUORRIN_PLATFORM_UI_SPIN_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

// Whether a typed character reaches the edit: the digits 0-9, "+", "-" and
// the locale's decimal separator, and control characters other than Enter
// (carriage return or line feed), which the edit handles as editing keys.
bool AcceptsTypedCharacter(char32_t character, char32_t decimal_separator);

// Whether typing lets every character of `text` through, and the characters
// it lets through, in order: for text that arrives at once (an input
// method's, or a key's several characters).
bool AcceptsTypedText(std::u32string_view text, char32_t decimal_separator);
std::u32string AcceptedTypedText(std::u32string_view text, char32_t decimal_separator);

// The text after one step of `delta` (+1 up, -1 down) from the value the
// text reads as. Without bounds (min_value = max_value = 0) the value wraps
// around the 32-bit range; with them it stays between them.
std::string SteppedText(std::string_view text, int32_t delta, int32_t min_value, int32_t max_value);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_SPIN_TEXT_H_
