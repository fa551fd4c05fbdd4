#include "platform/ui/error_text.h"

#include <cstdint>

namespace quorrin {
namespace {

// The code point of the text's last character. A broken sequence at the end
// counts as its last byte, which lies above U+002E like any letter.
char32_t LastCodePoint(std::string_view text) {
  size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 &&
         (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  const auto lead = static_cast<uint8_t>(text[start]);
  const size_t length = text.size() - start;
  const size_t expected = lead < 0x80    ? 1
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 0;
  if (expected != length) return static_cast<uint8_t>(text.back());
  if (length == 1) return lead;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = start + 1; i < text.size(); ++i) {
    code = code << 6 | (static_cast<uint8_t>(text[i]) & 0x3F);
  }
  return code;
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!message.empty() && LastCodePoint(message) > U'.') text += '.';
  return text;
}

}  // namespace quorrin
