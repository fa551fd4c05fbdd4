// Base64 as data: URIs want it (RFC 4648, with padding, no line breaks).
#ifndef QUORRIN_PLATFORM_BASE64_H_
#define QUORRIN_PLATFORM_BASE64_H_

#include <string>
#include <string_view>

namespace quorrin {

// Appends the encoding of `bytes` to `out`.
void AppendBase64(std::string& out, std::string_view bytes);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_BASE64_H_
