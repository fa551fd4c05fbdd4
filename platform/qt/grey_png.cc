/*
 * Writes one page as a PNG, painting it one band of rows at a time. WriteGreyPng rejects sizes no
 * PNG can hold, then EncodeGreyPng allocates a single band image and a row buffer and sets up
 * libpng, with Output serving as both its I/O pointer and its error pointer. Encode repaints the
 * band for each strip of rows, turns each row into grey or RGB bytes and writes it. A sink failure
 * is kept in Output, and a libpng error is copied there before libpng longjmps back to the setjmp.
 */
#include "platform/qt/grey_png.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/messages.h"

namespace quorrin {
namespace {

// A mostly white page compresses well at any level; 1 is the fastest.
constexpr int kZlibLevel = 1;
// Rows per band: about 4 MB of RGB32.
constexpr int kBandBytes = 4 << 20;

struct Output {
  OutputSink* sink;
  // The sink's failure, kept here: an exception must not cross libpng.
  std::string write_failure;
  char libpng_message[256] = {};
};

void WriteBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<Output*>(png_get_io_ptr(png));
  // After the first failure the remaining bytes are dropped, so the sink never receives a file
  // with a gap in it; libpng simply runs on to its end.
  if (!out->write_failure.empty()) return;
  try {
    out->sink->Write(std::string_view(reinterpret_cast<const char*>(data), length));
  } catch (const Error& failure) {
    out->write_failure = failure.what();
  }
}

void FlushNothing(png_structp) {}

[[noreturn]] void OnLibpngError(png_structp png, png_const_charp message) {
  auto* out = static_cast<Output*>(png_get_error_ptr(png));
  // The message is copied before the jump, cut to 255 characters.
  std::snprintf(out->libpng_message, sizeof out->libpng_message, "%s", message);
  png_longjmp(png, 1);
}

void OnLibpngWarning(png_structp, png_const_charp) {}

struct Encoding {
  png_structp png;
  png_infop info;
  QSize size;
  int32_t dpi;
  const BandPainter& paint;
  QImage& band;
  png_bytep row;  // size.width() bytes, three times as many in colour
  bool colour;
};

// Holds no object with a destructor: libpng may longjmp out of it.
void Encode(const Encoding& e) {
  const int width = e.size.width();
  const int height = e.size.height();
  png_set_IHDR(e.png, e.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               e.colour ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // At 600 dpi: 600 / 0.0254 = 23622.05, stored as 23622.
  const auto dots_per_metre = static_cast<png_uint_32>(std::lround(e.dpi / 0.0254));
  png_set_pHYs(e.png, e.info, dots_per_metre, dots_per_metre, PNG_RESOLUTION_METER);
  png_set_filter(e.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(e.png, kZlibLevel);
  png_write_info(e.png, e.info);
  // The band is the same height every time, so the last one can reach past the page; rows limits
  // it. With a height of 7016 and 1747-row bands, the last band starts at 6988 and writes 28 rows.
  for (int top = 0; top < height; top += e.band.height()) {
    e.paint(e.band, top);
    const int rows = std::min(e.band.height(), height - top);
    for (int y = 0; y < rows; ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(e.band.constScanLine(y));
      if (e.colour) {
        for (int x = 0; x < width; ++x) {
          e.row[3 * x] = static_cast<png_byte>(qRed(pixels[x]));
          e.row[3 * x + 1] = static_cast<png_byte>(qGreen(pixels[x]));
          e.row[3 * x + 2] = static_cast<png_byte>(qBlue(pixels[x]));
        }
      } else {
        for (int x = 0; x < width; ++x) e.row[x] = static_cast<png_byte>(qGray(pixels[x]));
      }
      png_write_row(e.png, e.row);
    }
  }
  png_write_end(e.png, e.info);
}

// libpng gives up by longjmp to the setjmp here. Nothing but the call lives
// in this frame, so the jump skips no destructor.
bool EncodeUnlessLibpngFails(const Encoding& e) {
  if (setjmp(png_jmpbuf(e.png))) return false;
  Encode(e);
  return true;
}

bool EncodeGreyPng(QSize size, int32_t dpi, const BandPainter& paint, bool colour, Output& out) {
  // 64 bits: four bytes a pixel overflow an int from 536,870,912 pixels on.
  const int64_t row_bytes = int64_t{4} * size.width();
  // For a width of 4961 pixels, row_bytes is 19844 and 4194304 / 19844 gives 211 rows. The clamp
  // keeps at least one row on a very wide page and never more rows than the page has.
  const int band_rows =
      static_cast<int>(std::clamp<int64_t>(kBandBytes / row_bytes, 1, size.height()));
  QImage band(size.width(), band_rows, QImage::Format_RGB32);
  if (band.isNull()) {
    std::snprintf(out.libpng_message, sizeof out.libpng_message, "not enough memory");
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(size.width()) * (colour ? 3 : 1));
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, OnLibpngError, OnLibpngWarning);
  // The message stays empty here, so the caller reports "libpng failed".
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  bool encoded = false;
  if (info != nullptr) {
    png_set_write_fn(png, &out, WriteBytes, FlushNothing);
    try {
      encoded = EncodeUnlessLibpngFails({png, info, size, dpi, paint, band, row.data(), colour});
    } catch (...) {  // from painting a band
      png_destroy_write_struct(&png, &info);
      throw;
    }
  }
  png_destroy_write_struct(&png, &info);
  return encoded;
}

}  // namespace

void WriteGreyPng(OutputSink& sink, QSize size, int32_t dpi, const BandPainter& paint,
                  bool colour) {
  if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPngSide ||
      size.height() > kMaxPngSide) {
    throw Error(messages::PngSideTooLong(sink.Name(), kMaxPngSide, size.width(), size.height()));
  }
  // The product is 64-bit because two sides of up to 1,000,000 overflow an int.
  if (int64_t{size.width()} * size.height() > kMaxPngPixels) {
    throw Error(
        messages::PngTooManyPixels(sink.Name(), kMaxPngPixels, size.width(), size.height()));
  }
  Output out{&sink};
  const bool encoded = EncodeGreyPng(size, dpi, paint, colour, out);
  // The sink's own failure is checked first, so its words win over libpng's, which only follow
  // from the writes being dropped.
  if (!out.write_failure.empty()) throw Error(out.write_failure);
  if (!encoded) {
    throw Error(messages::CannotWrite(
        sink.Name(), out.libpng_message[0] != '\0' ? out.libpng_message : "libpng failed"));
  }
}

}  // namespace quorrin
