// The built-in pictures a sheet is drawn with. A null entry stands for a
// holder without a picture, which draws nothing.
#ifndef QUORRIN_WORKSHEET_PICTURES_H_
#define QUORRIN_WORKSHEET_PICTURES_H_

#include <array>
#include <cstddef>

#include "platform/builtin_pictures.h"
#include "platform/graphic.h"

namespace quorrin {

struct SheetPictures {
  // numerals[0] is the numeral 1, numerals[11] the numeral 12.
  std::array<const Graphic*, 12> numerals{};
  const Graphic* name = nullptr;  // the handwritten "なまえ"
};

// The sheet's pictures from one graphic for each entry of kBuiltinPictures,
// in that table's order.
inline SheetPictures SheetPicturesFrom(
    const std::array<const Graphic*, kBuiltinPictures.size()>& graphics) {
  SheetPictures pictures;
  for (size_t i = 0; i < kNumeralPictureCount; ++i) pictures.numerals[i] = graphics[i];
  pictures.name = graphics[kNamePictureIndex];
  return pictures;
}

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_PICTURES_H_
