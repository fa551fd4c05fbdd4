#include "platform/pdf_pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/jpeg_graphic.h"
#include "platform/pdf_deflate.h"
#include "platform/pdf_document.h"

namespace quorrin {
namespace {

// A sheet's pictures are a few hundred bytes each, where zlib's levels
// differ by bytes and its higher ones cost more than the rest of a sheet.
constexpr int kPictureLevel = 1;

std::string ImageHead(const RgbImage& pixels) {
  std::string head = "<< /Type /XObject /Subtype /Image /Width ";
  PutPdfInteger(head, pixels.width);
  head += " /Height ";
  PutPdfInteger(head, pixels.height);
  // Scaled smoothly, as the other surfaces draw pictures.
  head += " /Interpolate true";
  return head;
}

uint32_t RgbAt(const RgbImage& pixels, size_t index) {
  const uint8_t* p = pixels.pixels.data() + index * 3;
  return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

PdfImage RgbImageObject(const RgbImage& pixels) {
  const size_t bytes =
      size_t{3} * static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
  PdfImage image;
  image.dictionary =
      ImageHead(pixels) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode >>";
  image.data = Deflate(std::string_view(reinterpret_cast<const char*>(pixels.pixels.data()), bytes),
                       kPictureLevel);
  return image;
}

}  // namespace

int JpegComponents(std::span<const uint8_t> file) {
  size_t i = 2;  // after SOI
  while (i + 4 <= file.size()) {
    if (file[i] != 0xFF) return 0;
    const uint8_t marker = file[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    const size_t length = (size_t{file[i + 2]} << 8) | file[i + 3];
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return i + 9 < file.size() ? file[i + 9] : 0;
    if (marker == 0xDA || length < 2) return 0;  // scan data before any frame
    i += 2 + length;
  }
  return 0;
}

PdfImage MakePdfImage(const Graphic& graphic, const RgbImage& pixels) {
  if (const auto* jpeg = dynamic_cast<const JpegGraphic*>(&graphic)) {
    const std::span<const uint8_t> file = jpeg->File();
    const int components = JpegComponents(file);
    if (components == 1 || components == 3) {
      PdfImage image;
      image.dictionary =
          ImageHead(pixels) +
          (components == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB") +
          " /BitsPerComponent 8 /Filter /DCTDecode >>";
      image.data.assign(reinterpret_cast<const char*>(file.data()), file.size());
      return image;
    }
  }
  // The palette in colour order, so that it does not depend on where each
  // colour first appears. A picture of line art has a handful: a short list
  // searched from the last hit beats any map.
  const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
  std::vector<uint32_t> palette;
  uint32_t last = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t rgb = RgbAt(pixels, i);
    if (i > 0 && rgb == last) continue;
    last = rgb;
    if (std::find(palette.begin(), palette.end(), rgb) != palette.end()) continue;
    palette.push_back(rgb);
    if (palette.size() > 256) return RgbImageObject(pixels);
  }
  std::sort(palette.begin(), palette.end());
  std::string colours;
  for (const uint32_t rgb : palette) {
    colours += static_cast<char>(rgb >> 16);
    colours += static_cast<char>((rgb >> 8) & 0xFF);
    colours += static_cast<char>(rgb & 0xFF);
  }
  const int bits = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
  // Each row starts on a byte, as PDF's samples do.
  const size_t row_bytes = (static_cast<size_t>(pixels.width) * bits + 7) / 8;
  std::string samples(row_bytes * static_cast<size_t>(pixels.height), '\0');
  uint32_t last_rgb = palette.front();
  uint8_t last_index = 0;
  for (int32_t y = 0; y < pixels.height; ++y) {
    for (int32_t x = 0; x < pixels.width; ++x) {
      const size_t pixel =
          static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x);
      const uint32_t rgb = RgbAt(pixels, pixel);
      if (rgb != last_rgb) {
        last_rgb = rgb;
        last_index = static_cast<uint8_t>(std::lower_bound(palette.begin(), palette.end(), rgb) -
                                          palette.begin());
      }
      const size_t bit = static_cast<size_t>(x) * bits;
      auto& byte = samples[static_cast<size_t>(y) * row_bytes + bit / 8];
      byte = static_cast<char>(static_cast<uint8_t>(byte) | (last_index << (8 - bits - bit % 8)));
    }
  }
  PdfImage image;
  image.dictionary = ImageHead(pixels) + " /ColorSpace [/Indexed /DeviceRGB ";
  PutPdfInteger(image.dictionary, static_cast<int64_t>(palette.size()) - 1);
  image.dictionary += ' ';
  PutPdfHexString(image.dictionary, colours);
  image.dictionary += "] /BitsPerComponent ";
  PutPdfInteger(image.dictionary, bits);
  image.dictionary += " /Filter /FlateDecode >>";
  image.data = Deflate(samples, kPictureLevel);
  return image;
}

}  // namespace quorrin
