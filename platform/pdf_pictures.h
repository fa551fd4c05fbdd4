// Pictures as PDF image objects: a JPEG picture as its own file, any other
// as an indexed image where it has 256 colours or fewer (the numerals have
// five greys), else as 24-bit colour.
#ifndef QUORRIN_PLATFORM_PDF_PICTURES_H_
#define QUORRIN_PLATFORM_PDF_PICTURES_H_

#include <span>
#include <string>

#include "platform/graphic.h"

namespace quorrin {

struct PdfImage {
  std::string dictionary;  // "<< /Type /XObject ... >>" without /Length
  std::string data;        // the stream's bytes, encoded as the dictionary says
};

// `pixels` holds the whole picture (PictureCache checks that). A JPEG
// picture is embedded as it is (DCTDecode) when it has one or three
// components; one of four (CMYK) goes in as its decoded pixels.
PdfImage MakePdfImage(const Graphic& graphic, const RgbImage& pixels);

// The number of components of a JPEG file's frame, or 0 when no frame
// header is found.
int JpegComponents(std::span<const uint8_t> file);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_PICTURES_H_
