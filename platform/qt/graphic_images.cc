#include "platform/qt/graphic_images.h"

#include <cstddef>

namespace quorrin {
namespace {

// RGB32 because both backends want it: the raster engine draws it without
// converting, and the PDF engine writes it without an alpha mask.
QImage ToQImage(const RgbImage& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return {};
  const size_t row_bytes = size_t{3} * static_cast<size_t>(pixels.width);
  if (pixels.pixels.size() < row_bytes * static_cast<size_t>(pixels.height)) return {};
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const uint8_t* from = pixels.pixels.data();
  for (int y = 0; y < pixels.height; ++y) {
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < pixels.width; ++x, from += 3) to[x] = qRgb(from[0], from[1], from[2]);
  }
  return image;
}

}  // namespace

const QImage& GraphicImages::ImageOf(const Graphic& graphic) {
  const RgbImage& pixels = graphic.Pixels();
  Entry& entry = entries_[&graphic];
  const bool same_picture = entry.source == pixels.pixels.data() &&
                            entry.image.width() == pixels.width &&
                            entry.image.height() == pixels.height;
  if (!same_picture) {
    entry.source = pixels.pixels.data();
    entry.image = ToQImage(pixels);
  }
  return entry.image;
}

}  // namespace quorrin
