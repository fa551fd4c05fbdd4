// The bitmap picture kind: an uncompressed Windows bitmap with a palette.
#ifndef QUORRIN_PLATFORM_BITMAP_GRAPHIC_H_
#define QUORRIN_PLATFORM_BITMAP_GRAPHIC_H_

#include <cstdint>
#include <memory>
#include <span>

#include "platform/graphic.h"

namespace quorrin {

// Reads a BMP file with a 40-byte information header, 8 bits a pixel,
// a palette of up to 256 entries and no compression, top-down or
// bottom-up. Anything else, and any header, size or palette index that does
// not add up, throws PictureError; no byte outside `file` is read.
std::unique_ptr<Graphic> ReadBitmap(std::span<const uint8_t> file);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_BITMAP_GRAPHIC_H_
