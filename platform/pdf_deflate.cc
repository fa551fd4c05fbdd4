/*
 * Wraps one zlib deflate stream in a hidden State that the constructor initialises and the
 * destructor ends. Add feeds input in parts of at most 2^30 bytes and Finish ends the stream. Run
 * appends output in 16 KB chunks straight to the caller's string. Deflate sizes the window to its
 * input before compressing it in one go.
 */
#include "platform/pdf_deflate.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

namespace quorrin {

struct Deflater::State {
  z_stream stream{};
};

Deflater::Deflater(int level, int window_bits, int memory_level, bool fixed_codes)
    : state_(std::make_unique<State>()) {
  const int result = deflateInit2(&state_->stream, level, Z_DEFLATED, window_bits, memory_level,
                                  fixed_codes ? Z_FIXED : Z_DEFAULT_STRATEGY);
  // A memory failure becomes bad_alloc, and any other refusal counts as a programming error.
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  if (result != Z_OK) throw std::logic_error("zlib refused its settings");
}

Deflater::~Deflater() { deflateEnd(&state_->stream); }

namespace {

// Runs deflate over what the stream holds until it wants more input (or,
// finishing, until it is done), appending its output to `out`.
void Run(z_stream& stream, int flush, std::string& out) {
  constexpr size_t kChunk = 16 * 1024;
  for (;;) {
    const size_t start = out.size();
    out.resize(start + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + start);
    stream.avail_out = kChunk;
    const int result = deflate(&stream, flush);
    // Shrinks to what deflate wrote, so unused chunk space never reaches the output.
    out.resize(start + (kChunk - stream.avail_out));
    if (result == Z_STREAM_END) return;
    if (result != Z_OK && result != Z_BUF_ERROR) throw std::logic_error("zlib failed");
    // When not finishing, stop once all input is taken and the chunk was not filled; a full chunk
    // may mean deflate still holds output.
    if (flush == Z_NO_FLUSH && stream.avail_in == 0 && stream.avail_out != 0) return;
  }
}

}  // namespace

void Deflater::Add(std::string_view bytes, std::string& out) {
  z_stream& stream = state_->stream;
  // zlib counts in 32 bits: a larger piece goes in parts.
  while (!bytes.empty()) {
    const size_t part = bytes.size() < (1u << 30) ? bytes.size() : (1u << 30);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(part);
    Run(stream, Z_NO_FLUSH, out);
    bytes.remove_prefix(part);
  }
}

void Deflater::Finish(std::string& out) {
  z_stream& stream = state_->stream;
  stream.next_in = nullptr;
  stream.avail_in = 0;
  Run(stream, Z_FINISH, out);
}

std::string Deflate(std::string_view bytes, int level) {
  int window_bits = 9;
  while (window_bits < 15 && (size_t{1} << window_bits) < bytes.size()) ++window_bits;
  // The smallest window from 9 to 15 bits that covers the input: 3000 bytes give 12 bits, memory
  // level 5 and fixed codes.
  Deflater deflater(level, window_bits, window_bits - 7, bytes.size() < 4096);
  std::string out;
  deflater.Add(bytes, out);
  deflater.Finish(out);
  return out;
}

}  // namespace quorrin
