#include "platform/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

namespace quorrin {
namespace {

uint32_t Crc32(std::string_view bytes, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  crc = ~crc;
  for (const char byte : bytes)
    crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(std::string_view bytes) {
  uint32_t a = 1, b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out += type;
  out += data;
  PutBigEndian(out, Crc32(std::string_view(out).substr(start)));
}

// A zlib stream of stored deflate blocks, each at most 65,535 bytes.
std::string StoredZlib(std::string_view data) {
  std::string out("\x78\x01", 2);
  size_t at = 0;
  do {
    const size_t length = std::min<size_t>(65535, data.size() - at);
    const bool last = at + length == data.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += data.substr(at, length);
    at += length;
  } while (at < data.size());
  PutBigEndian(out, Adler32(data));
  return out;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  const auto width = static_cast<size_t>(image.width);
  const auto height = static_cast<size_t>(image.height);
  const uint8_t* pixels = image.pixels.data();

  std::map<uint32_t, uint8_t> palette;  // colour to index, in colour order
  for (size_t i = 0; i < width * height && palette.size() <= 256; ++i) {
    const uint32_t rgb =
        (uint32_t{pixels[3 * i]} << 16) | (uint32_t{pixels[3 * i + 1]} << 8) | pixels[3 * i + 2];
    palette.emplace(rgb, 0);
  }
  const bool indexed = palette.size() <= 256;
  const int depth = palette.size() <= 16 ? 4 : 8;
  std::string colours;
  if (indexed) {
    uint8_t index = 0;
    for (auto& [rgb, entry] : palette) {
      entry = index++;
      colours += static_cast<char>(rgb >> 16);
      colours += static_cast<char>((rgb >> 8) & 0xFF);
      colours += static_cast<char>(rgb & 0xFF);
    }
  }

  // Each row is filter byte 0 (none), then its samples.
  std::string rows;
  for (size_t y = 0; y < height; ++y) {
    rows += '\0';
    const uint8_t* row = pixels + 3 * width * y;
    if (!indexed) {
      rows.append(reinterpret_cast<const char*>(row), 3 * width);
      continue;
    }
    uint8_t packed = 0;
    for (size_t x = 0; x < width; ++x) {
      const uint32_t rgb =
          (uint32_t{row[3 * x]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
      const uint8_t index = palette.at(rgb);
      if (depth == 8) {
        rows += static_cast<char>(index);
      } else if (x % 2 == 0) {
        packed = static_cast<uint8_t>(index << 4);
      } else {
        rows += static_cast<char>(packed | index);
      }
    }
    if (depth == 4 && width % 2 == 1) rows += static_cast<char>(packed);
  }

  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header += static_cast<char>(indexed ? depth : 8);
  header += static_cast<char>(indexed ? 3 : 2);  // colour type: palette, or RGB
  header += std::string(3, '\0');                // deflate, adaptive filters, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  if (indexed) PutChunk(png, "PLTE", colours);
  PutChunk(png, "IDAT", StoredZlib(rows));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace quorrin
