// The QImages that pictures are drawn from, made once per picture.
#ifndef QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_
#define QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_

#include <QImage>

#include "platform/graphic.h"
#include "platform/picture_cache.h"

namespace quorrin {

// Handing out one QImage (one cacheKey) for each picture is what lets a PDF
// embed it once.
class GraphicImages {
 public:
  // Null when the graphic's pixels do not make a picture, or Qt cannot hold
  // one that size. Throws what Pixels() throws.
  const QImage* ImageOf(const Graphic& graphic);

 private:
  PictureCache<QImage> cache_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_GRAPHIC_IMAGES_H_
