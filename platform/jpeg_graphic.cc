#include "platform/jpeg_graphic.h"

#include <csetjmp>
#include <cstdio>
#include <string>

// After <cstdio>: jpeglib.h uses FILE and size_t without including them.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/errors.h"

namespace quorrin {
namespace {

constexpr JDIMENSION kMaxSide = 16384;

// libjpeg's own error handler exits the process. Ours jumps back to the
// decoding frame, which then throws: an exception must not unwind through
// the library's C frames.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf resume;
  char message[JMSG_LENGTH_MAX];
};

void ExitWithMessage(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  errors->pub.format_message(cinfo, errors->message);
  std::longjmp(errors->resume, 1);
}

// Warnings (corrupt data, a premature end) would otherwise be skipped over
// and the rest of the picture filled with grey.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) ExitWithMessage(cinfo);
}

struct Header {
  JDIMENSION width = 0;
  JDIMENSION height = 0;
};

// Runs with C-only state between setjmp and longjmp; returns false with the
// library's message on failure. `out` is filled only when asked for.
bool Decode(const uint8_t* data, size_t size, Header* header, RgbImage* out, char* message) {
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  cinfo.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = ExitWithMessage;
  errors.pub.emit_message = EmitMessage;
  if (setjmp(errors.resume) != 0) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  header->width = cinfo.image_width;
  header->height = cinfo.image_height;
  if (cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "picture too large");
    return false;
  }
  if (out == nullptr) {
    jpeg_destroy_decompress(&cinfo);
    return true;
  }
  cinfo.out_color_space = JCS_RGB;  // the default for colour; grey is widened
  jpeg_start_decompress(&cinfo);
  const size_t stride = size_t{cinfo.output_width} * 3;
  out->width = static_cast<int32_t>(cinfo.output_width);
  out->height = static_cast<int32_t>(cinfo.output_height);
  out->pixels.assign(stride * cinfo.output_height, 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out->pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

[[noreturn]] void Broken(const char* why) {
  throw PictureError(std::string("broken JPEG picture: ") + why);
}

}  // namespace

RgbImage DecodeJpeg(std::span<const uint8_t> file) {
  RgbImage image;
  Header header;
  char message[JMSG_LENGTH_MAX] = {};
  if (file.empty()) Broken("no data");
  if (!Decode(file.data(), file.size(), &header, &image, message)) Broken(message);
  return image;
}

JpegGraphic::JpegGraphic(std::span<const uint8_t> file) : compressed_(file.begin(), file.end()) {
  Header header;
  char message[JMSG_LENGTH_MAX] = {};
  if (compressed_.empty()) Broken("no data");
  if (!Decode(compressed_.data(), compressed_.size(), &header, nullptr, message)) Broken(message);
  width_ = static_cast<int32_t>(header.width);
  height_ = static_cast<int32_t>(header.height);
}

const RgbImage& JpegGraphic::Pixels() const {
  if (!decoded_) decoded_ = DecodeJpeg(compressed_);
  return *decoded_;
}

}  // namespace quorrin
