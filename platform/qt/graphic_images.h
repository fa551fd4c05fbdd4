// The QImages that pictures are drawn from, made once per picture.
#ifndef QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_
#define QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_

#include <QImage>
#include <unordered_map>

#include "platform/graphic.h"

namespace quorrin {

// Converts a graphic's pixels the first time it is drawn and hands out the
// same QImage from then on. A sheet stretches each of its thirteen pictures
// many times; converting once saves the work, and handing out one QImage
// (one cacheKey) is what lets a PDF embed each picture once.
//
// Entries are keyed by the graphic's address and checked against its pixel
// buffer, so a graphic that died and was replaced at the same address with
// other pixels is converted afresh. The pictures of a sheet are meant to
// outlive the printer that holds this cache.
class GraphicImages {
 public:
  // A null image when the graphic's pixels do not make a picture (no pixels,
  // or fewer bytes than its size asks for). Throws what Pixels() throws.
  const QImage& ImageOf(const Graphic& graphic);

 private:
  struct Entry {
    const uint8_t* source = nullptr;  // the pixel buffer it was made from
    QImage image;
  };
  std::unordered_map<const Graphic*, Entry> entries_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_
