// PNG files written without a compression library, for the small line-art
// pictures of a sheet: the numerals are 32 x 32 in five greys.
#ifndef QUORRIN_PLATFORM_PNG_ENCODER_H_
#define QUORRIN_PLATFORM_PNG_ENCODER_H_

#include <string>

#include "platform/graphic.h"

namespace quorrin {

// The whole PNG file of `image`, which must hold width x height pixels of
// at least one each. With 16 colours or fewer it is a 4-bit palette image,
// with 256 or fewer an 8-bit one, otherwise 24-bit colour; the image data
// is compressed with deflate's fixed codes.
std::string EncodePng(const RgbImage& image);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PNG_ENCODER_H_
