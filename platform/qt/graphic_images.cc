#include "platform/qt/graphic_images.h"

namespace quorrin {
namespace {

// RGB32 because both devices want it: the raster engine draws it without
// converting, and the PDF engine writes it without an alpha mask.
QImage ToQImage(const Graphic& /*graphic*/, const RgbImage& pixels) {
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  const uint8_t* from = pixels.pixels.data();
  for (int y = 0; y < pixels.height; ++y) {
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < pixels.width; ++x, from += 3) to[x] = qRgb(from[0], from[1], from[2]);
  }
  return image;
}

}  // namespace

const QImage* GraphicImages::ImageOf(const Graphic& graphic) {
  const QImage* image = cache_.Get(graphic, ToQImage);
  return image != nullptr && !image->isNull() ? image : nullptr;
}

}  // namespace quorrin
