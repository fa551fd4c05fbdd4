// A surface's pictures in its toolkit's own form, made once per picture: a
// sheet stretches each of its thirteen pictures many times, and a document
// that holds the same made picture each time can embed it once.
#ifndef QUORRIN_PLATFORM_PICTURE_CACHE_H_
#define QUORRIN_PLATFORM_PICTURE_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/graphic.h"

namespace quorrin {

// Entries are keyed by the graphic's address and checked against its pixel
// buffer, so that a graphic that died and was replaced at the same address
// with other pixels is made afresh. The pictures of a sheet are meant to
// outlive the printer that holds the cache.
template <typename Made>
class PictureCache {
 public:
  // make(graphic, pixels) -> Made, called the first time a picture is
  // drawn, with pixels that hold the whole picture. Null for pixels that do
  // not (no pixels, or fewer bytes than the size asks for). Throws what
  // Pixels() or make throws; nothing is kept then.
  template <typename Make>
  const Made* Get(const Graphic& graphic, Make&& make) {
    const RgbImage& pixels = graphic.Pixels();
    Entry& entry = entries_[&graphic];
    if (entry.source != pixels.pixels.data() || entry.width != pixels.width ||
        entry.height != pixels.height) {
      entry = Entry{};
      if (HoldsAPicture(pixels)) entry.made.emplace(make(graphic, pixels));
      entry.source = pixels.pixels.data();
      entry.width = pixels.width;
      entry.height = pixels.height;
    }
    return entry.made ? &*entry.made : nullptr;
  }

 private:
  static bool HoldsAPicture(const RgbImage& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    const size_t row_bytes = size_t{3} * static_cast<size_t>(pixels.width);
    return pixels.pixels.size() / row_bytes >= static_cast<size_t>(pixels.height);
  }

  struct Entry {
    const uint8_t* source = nullptr;  // the pixel buffer it was made from
    int32_t width = -1;
    int32_t height = -1;
    std::optional<Made> made;
  };
  std::unordered_map<const Graphic*, Entry> entries_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PICTURE_CACHE_H_
