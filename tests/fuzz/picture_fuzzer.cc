// Feeds arbitrary bytes to both picture readers. Either a picture comes out
// or a PictureError does; anything else (a crash, a read out of bounds, an
// exit from inside the JPEG library) is a bug.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bitmap_graphic.h"
#include "platform/errors.h"
#include "platform/jpeg_graphic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    quorrin::ReadBitmap(bytes);
  } catch (const quorrin::PictureError&) {
  }
  try {
    quorrin::JpegGraphic jpeg(bytes);
    jpeg.Pixels();
  } catch (const quorrin::PictureError&) {
  }
  return 0;
}
