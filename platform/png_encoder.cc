/*
 * Writes a whole PNG file from RGB pixels. EncodePng counts colours to choose a 4-bit or 8-bit
 * palette or plain RGB and lays out unfiltered rows. Zlib compresses them into one fixed-code
 * deflate block through BitWriter, ending with an Adler-32 of the rows. PutChunk frames every
 * chunk with its length and a CRC.
 */
#include "platform/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace quorrin {
namespace {

uint32_t Crc32(std::string_view bytes, uint32_t crc = 0) {
  // Built once on first use: each entry is the CRC of one byte value after eight shift-and-xor
  // steps, so the loop below handles a byte per lookup.
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  // The running value is kept inverted, so passing an earlier result as crc continues that
  // checksum over more bytes.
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

// Deflate's bits go out least significant first; Huffman codes, most
// significant first.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void Put(uint32_t bits, int count) {
    // New bits go above those still pending, and whole bytes leave from the bottom, so at most 7
    // bits wait between calls.
    buffer_ |= static_cast<uint64_t>(bits) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_ += static_cast<char>(buffer_ & 0xFF);
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  void PutCode(uint32_t code, int length) {
    uint32_t reversed = 0;
    // Code 6 (110) of length 3 is passed to Put as 3 (011), whose low bit leaves first, so the
    // stream reads 1, 1, 0: most significant first, as deflate reads codes.
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
    Put(reversed, length);
  }
  void Finish() {
    if (filled_ > 0) Put(0, 8 - filled_);
  }

 private:
  std::string& out_;
  uint64_t buffer_ = 0;
  int filled_ = 0;
};

// The fixed Huffman code of a literal or length symbol, 0 to 287.
void PutLiteralOrLength(BitWriter& bits, int symbol) {
  // Example: literal 'A' (65) is 0x30 + 65 = 0x71 in 8 bits, and end of block (256) is 0 in 7
  // bits.
  if (symbol < 144) {
    bits.PutCode(0x30 + symbol, 8);
  } else if (symbol < 256) {
    bits.PutCode(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    bits.PutCode(symbol - 256, 7);
  } else {
    bits.PutCode(0xC0 + symbol - 280, 8);
  }
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void PutMatch(BitWriter& bits, int length, int distance) {
  // Searches down from the largest base for the one at or below the value, then sends the excess
  // in extra bits. Length 12 finds base 11 at index 8, so symbol 265 with extra bit 1. Distance 5
  // finds base 5 at index 4, with one extra bit 0.
  int code = 28;
  while (kLengthBase[code] > length) --code;
  PutLiteralOrLength(bits, 257 + code);
  bits.Put(length - kLengthBase[code], kLengthExtra[code]);
  code = 29;
  while (kDistanceBase[code] > distance) --code;
  bits.PutCode(code, 5);
  bits.Put(distance - kDistanceBase[code], kDistanceExtra[code]);
}

// A zlib stream in one block of deflate's fixed codes, with greedy matches
// found through a chain of earlier positions that start with the same
// three bytes. Enough for line art, where rows repeat and runs are long.
std::string Zlib(std::string_view data) {
  constexpr int kWindow = 32768;
  constexpr int kMaxMatch = 258;
  constexpr int kChainLimit = 64;
  std::string out("\x78\x01", 2);
  BitWriter bits(out);
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // fixed codes
  // head maps a 15-bit hash of three bytes to the latest position seen with it. previous links
  // each position to the earlier one with the same hash, forming the chains searched below.
  std::vector<int> head(1 << 15, -1);
  std::vector<int> previous(data.size(), -1);
  const auto hash = [&](size_t at) {
    return ((static_cast<uint8_t>(data[at]) << 10) ^ (static_cast<uint8_t>(data[at + 1]) << 5) ^
            static_cast<uint8_t>(data[at + 2])) &
           0x7FFF;
  };
  const auto remember = [&](size_t at) {
    // The last two positions have no three bytes to hash and are never entered in a chain.
    if (at + 3 > data.size()) return;
    const int h = hash(at);
    previous[at] = head[h];
    head[h] = static_cast<int>(at);
  };
  size_t at = 0;
  while (at < data.size()) {
    int best_length = 0, best_distance = 0;
    if (at + 3 <= data.size()) {
      const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, data.size() - at));
      int chain = 0;
      // Walks newest to oldest, stopping outside the 32768-byte window or after 64 candidates. A
      // hash collision only yields a short length, since bytes are compared directly.
      for (int candidate = head[hash(at)];
           candidate >= 0 && static_cast<int>(at) - candidate <= kWindow && chain < kChainLimit;
           candidate = previous[static_cast<size_t>(candidate)], ++chain) {
        int length = 0;
        // A match may run past at into bytes it is itself copying, which deflate allows, so a run
        // of one repeated byte becomes a match at distance 1.
        while (length < limit &&
               data[static_cast<size_t>(candidate) + length] == data[at + length]) {
          ++length;
        }
        if (length > best_length) {
          best_length = length;
          best_distance = static_cast<int>(at) - candidate;
        }
      }
    }
    // Matches shorter than 3 cannot be sent, so the byte goes as a literal. Every byte a match
    // covers is still hashed so later searches can find it.
    if (best_length >= 3) {
      PutMatch(bits, best_length, best_distance);
      for (int i = 0; i < best_length; ++i) remember(at + i);
      at += static_cast<size_t>(best_length);
    } else {
      PutLiteralOrLength(bits, static_cast<uint8_t>(data[at]));
      remember(at);
      ++at;
    }
  }
  PutLiteralOrLength(bits, 256);  // end of block
  bits.Finish();
  PutBigEndian(out, Adler32(data));
  return out;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  const auto width = static_cast<size_t>(image.width);
  const auto height = static_cast<size_t>(image.height);
  const uint8_t* pixels = image.pixels.data();

  std::map<uint32_t, uint8_t> palette;  // colour to index, in colour order
  // Stops counting once a 257th colour is found, since only whether there are more than 256
  // matters.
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
  PutChunk(png, "IDAT", Zlib(rows));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace quorrin
