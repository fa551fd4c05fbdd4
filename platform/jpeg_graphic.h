// The JPEG picture kind. It keeps the compressed bytes and decodes them the
// first time the picture is drawn, once, at full size.
#ifndef QUORRIN_PLATFORM_JPEG_GRAPHIC_H_
#define QUORRIN_PLATFORM_JPEG_GRAPHIC_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphic.h"

namespace quorrin {

// Decodes a JPEG with the library's default settings into 24-bit colour.
// A file the library warns about (a truncated one, say) counts as broken:
// throws PictureError rather than drawing a half-grey picture.
RgbImage DecodeJpeg(std::span<const uint8_t> file);

class JpegGraphic final : public Graphic {
 public:
  // Reads the size from the header; throws PictureError if there is none.
  explicit JpegGraphic(std::span<const uint8_t> file);

  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  // Decodes on the first call; a failed decode throws again next time.
  const RgbImage& Pixels() const override;
  // The file as it was read, for documents that embed JPEG as it is.
  std::span<const uint8_t> File() const { return compressed_; }

 private:
  std::vector<uint8_t> compressed_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  mutable std::optional<RgbImage> decoded_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_JPEG_GRAPHIC_H_
