// A picture that a canvas can stretch onto the page.
#ifndef QUORRIN_PLATFORM_GRAPHIC_H_
#define QUORRIN_PLATFORM_GRAPHIC_H_

#include <cstdint>
#include <utility>
#include <vector>

namespace quorrin {

// 24-bit colour pixels, top row first, three bytes (R, G, B) a pixel and no
// padding between rows.
struct RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

class Graphic {
 public:
  virtual ~Graphic() = default;

  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // The picture's pixels at full size. A kind that stores its picture
  // compressed decodes it on the first call and keeps the result, so the
  // reference stays valid for the graphic's lifetime. Throws PictureError
  // when the stored bytes cannot be decoded.
  virtual const RgbImage& Pixels() const = 0;
};

// A graphic that already holds its pixels.
class RgbGraphic final : public Graphic {
 public:
  explicit RgbGraphic(RgbImage image) : image_(std::move(image)) {}

  int32_t Width() const override { return image_.width; }
  int32_t Height() const override { return image_.height; }
  const RgbImage& Pixels() const override { return image_; }

 private:
  RgbImage image_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_GRAPHIC_H_
