/*
 * Encodes bytes as standard padded Base64, four digits for every three bytes, appended to the
 * caller's string.
 */
#include "platform/base64.h"

#include <cstdint>

namespace quorrin {

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Reserves room for the whole encoding, rounded up to a full group: five bytes take eight
  // digits.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = (uint32_t{static_cast<uint8_t>(bytes[i])} << 16) |
                           (uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8) |
                           static_cast<uint8_t>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kDigits[(group >> shift) & 0x3F];
  }
  const size_t rest = bytes.size() - i;
  // One or two trailing bytes are padded: the single byte 0x4D gives the group 0x4D0000 and the
  // digits "TQ==".
  if (rest == 0) return;
  uint32_t group = uint32_t{static_cast<uint8_t>(bytes[i])} << 16;
  if (rest == 2) group |= uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8;
  out += kDigits[(group >> 18) & 0x3F];
  out += kDigits[(group >> 12) & 0x3F];
  out += rest == 2 ? kDigits[(group >> 6) & 0x3F] : '=';
  out += '=';
}

}  // namespace quorrin
