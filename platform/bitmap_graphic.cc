/*
 * Decodes an 8-bit palette BMP into an RGB graphic. The fixed headers are read little-endian and
 * checked field by field. The palette and the pixel rows are bounds-checked against the file, and
 * each palette index is then mapped to its colour.
 */
#include "platform/bitmap_graphic.h"

#include <string>

#include "platform/errors.h"

namespace quorrin {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int32_t kMaxSide = 16384;  // far beyond any built-in picture

[[noreturn]] void Malformed(const std::string& why) {
  throw PictureError("malformed bitmap: " + why);
}

// Every fixed-offset read below ends by byte 50, inside the 54 bytes that the first check
// requires.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
         uint32_t{b[at + 3]} << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
int32_t I32(std::span<const uint8_t> b, size_t at) { return static_cast<int32_t>(U32(b, at)); }

}  // namespace

std::unique_ptr<Graphic> ReadBitmap(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) Malformed("too short for its headers");
  if (file[0] != 'B' || file[1] != 'M') Malformed("no BM signature");
  const uint32_t pixel_offset = U32(file, 10);
  if (U32(file, 14) != kInfoHeaderSize) Malformed("not a 40-byte information header");
  const int32_t width = I32(file, 18);
  const int32_t signed_height = I32(file, 22);
  const uint16_t planes = U16(file, 26);
  const uint16_t bits = U16(file, 28);
  const uint32_t compression = U32(file, 30);
  const uint32_t colours_used = U32(file, 46);

  if (planes != 1) Malformed("plane count is not 1");
  if (bits != 8) Malformed("not 8 bits a pixel");
  if (compression != 0) Malformed("compressed");
  // INT32_MIN has no positive counterpart, so it is refused before the height is negated.
  if (signed_height == INT32_MIN) Malformed("height out of range");
  const bool top_down = signed_height < 0;
  const int32_t height = top_down ? -signed_height : signed_height;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Malformed("size " + std::to_string(width) + " x " + std::to_string(signed_height));
  }

  // A count of zero stands for the full 256 entries.
  const uint32_t palette_size = colours_used == 0 ? 256 : colours_used;
  if (palette_size > 256) Malformed("palette of " + std::to_string(colours_used) + " entries");
  const size_t palette_offset = kFileHeaderSize + kInfoHeaderSize;
  // Each entry takes four bytes, and the whole palette must end before the pixel data starts.
  if (palette_offset + size_t{palette_size} * 4 > pixel_offset)
    Malformed("palette overlaps pixels");

  // Rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8.
  const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
  const size_t pixel_bytes = stride * static_cast<size_t>(height);
  // The offset is checked first, so the subtraction cannot wrap.
  if (pixel_offset > file.size() || file.size() - pixel_offset < pixel_bytes) {
    Malformed("pixel data cut short");
  }

  RgbImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (int32_t y = 0; y < height; ++y) {
    // A bottom-up file stores the last row first; the image is always filled top row first.
    const int32_t source_row = top_down ? y : height - 1 - y;
    const auto row = file.subspan(pixel_offset + stride * source_row, static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t index = row[x];
      // Indices are checked against the declared palette size, not against 256.
      if (index >= palette_size) Malformed("palette index " + std::to_string(index));
      const size_t entry = palette_offset + size_t{index} * 4;  // blue, green, red, unused
      uint8_t* out = &image.pixels[(static_cast<size_t>(y) * width + x) * 3];
      // Palette entries are stored blue, green, red; the image wants red, green, blue.
      out[0] = file[entry + 2];
      out[1] = file[entry + 1];
      out[2] = file[entry];
    }
  }
  return std::make_unique<RgbGraphic>(std::move(image));
}

}  // namespace quorrin
