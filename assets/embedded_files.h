// The artwork compiled into the program: no picture file is opened at run
// time.
#ifndef QUORRIN_ASSETS_EMBEDDED_FILES_H_
#define QUORRIN_ASSETS_EMBEDDED_FILES_H_

#include <cstdint>
#include <span>
#include <string_view>

namespace quorrin {

// The bytes of the file of that name in assets/ ("numeral-3.bmp"), or an
// empty span when there is none.
std::span<const uint8_t> FindEmbeddedFile(std::string_view name);

}  // namespace quorrin

#endif  // QUORRIN_ASSETS_EMBEDDED_FILES_H_
