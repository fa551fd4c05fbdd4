// zlib streams for PDF's FlateDecode filter.
#ifndef QUORRIN_PLATFORM_PDF_DEFLATE_H_
#define QUORRIN_PLATFORM_PDF_DEFLATE_H_

#include <memory>
#include <string>
#include <string_view>

namespace quorrin {

// Level 2 of zlib's 1 to 9, one of its fast levels, which look for fewer
// repeats. A page's drawing is short records of a few operators and
// digits that repeat anyway: on a 100 x 100 sheet (32 MB of drawing) level
// 2 takes 0.34 s where level 6 takes 2.7 s, for a stream a fifth larger;
// on a 4 x 3 sheet 13.8 KB instead of 12.2 KB. Level 1 is no faster here
// and larger still. Every build uses the same zlib and level, so the bytes
// agree.
inline constexpr int kPdfDeflateLevel = 2;

// One zlib stream, fed piece by piece. Output is appended to `out` as zlib
// makes it, so a large stream never sits in memory whole.
class Deflater {
 public:
  // window_bits 9 to 15 and memory_level 1 to 9 as zlib's deflateInit2
  // takes them: the window and the hash table, by the powers of two.
  // fixed_codes: deflate's fixed Huffman codes, which spare a small
  // stream the building of its own (most of the work on a few hundred
  // bytes).
  explicit Deflater(int level = kPdfDeflateLevel, int window_bits = 15, int memory_level = 8,
                    bool fixed_codes = false);
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater();

  void Add(std::string_view bytes, std::string& out);
  // Ends the stream; nothing may be added afterwards.
  void Finish(std::string& out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole of `bytes` as one zlib stream, with a window and a hash table no
// larger than `bytes` needs, and below 4 KB with the fixed codes: a numeral
// of 512 bytes then costs neither clearing zlib's 64 KB table nor building
// codes for it.
std::string Deflate(std::string_view bytes, int level = kPdfDeflateLevel);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_DEFLATE_H_
