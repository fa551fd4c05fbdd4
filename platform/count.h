// How a spin edit's text becomes the count that reaches the worksheet.
#ifndef QUORRIN_PLATFORM_COUNT_H_
#define QUORRIN_PLATFORM_COUNT_H_

#include <cstdint>
#include <string_view>

namespace quorrin {

// Reads UTF-8 text as a signed 32-bit integer: leading blanks, an optional
// "+" or "-", then decimal digits in the 32-bit range, or up to eight hex
// digits after "$", "x", "X", "0x" or "0X" taken as a 32-bit pattern. The
// number must use up the whole text. Anything else reads as
// `otherwise` (the spin edit's minimum). The result is never clamped.
int32_t ReadCount(std::string_view text, int32_t otherwise = 0);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_COUNT_H_
