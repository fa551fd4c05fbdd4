// The built-in pictures a sheet is drawn with. A null entry stands for a
// holder without a picture, which draws nothing.
#ifndef QUORRIN_WORKSHEET_PICTURES_H_
#define QUORRIN_WORKSHEET_PICTURES_H_

#include <array>

#include "platform/graphic.h"

namespace quorrin {

struct SheetPictures {
  // numerals[0] is the numeral 1, numerals[11] the numeral 12.
  std::array<const Graphic*, 12> numerals{};
  const Graphic* name = nullptr;  // the handwritten "なまえ"
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_PICTURES_H_
