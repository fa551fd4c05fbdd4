#include "platform/qt/grey_png.h"

#include <png.h>

#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/qt/write_error.h"

namespace quorrin {
namespace {

// A mostly white page compresses well at any level; 1 is the fastest.
constexpr int kZlibLevel = 1;
// Rows per band: about 4 MB of RGB32.
constexpr int kBandBytes = 4 << 20;

struct Output {
  QSaveFile* file;
  bool failed = false;
  char libpng_message[256] = {};
};

void WriteBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<Output*>(png_get_io_ptr(png));
  if (out->failed) return;
  const auto wanted = static_cast<qint64>(length);
  if (out->file->write(reinterpret_cast<const char*>(data), wanted) != wanted) out->failed = true;
}

void FlushNothing(png_structp) {}

[[noreturn]] void OnLibpngError(png_structp png, png_const_charp message) {
  auto* out = static_cast<Output*>(png_get_error_ptr(png));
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
  png_bytep row;  // size.width() bytes
};

// Holds no object with a destructor: libpng may longjmp out of it.
void Encode(const Encoding& e) {
  const int width = e.size.width();
  const int height = e.size.height();
  png_set_IHDR(e.png, e.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const auto dots_per_metre = static_cast<png_uint_32>(std::lround(e.dpi / 0.0254));
  png_set_pHYs(e.png, e.info, dots_per_metre, dots_per_metre, PNG_RESOLUTION_METER);
  png_set_filter(e.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(e.png, kZlibLevel);
  png_write_info(e.png, e.info);
  for (int top = 0; top < height; top += e.band.height()) {
    e.paint(e.band, top);
    const int rows = std::min(e.band.height(), height - top);
    for (int y = 0; y < rows; ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(e.band.constScanLine(y));
      for (int x = 0; x < width; ++x) e.row[x] = static_cast<png_byte>(qGray(pixels[x]));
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

bool EncodeGreyPng(QSize size, int32_t dpi, const BandPainter& paint, Output& out) {
  const int band_rows = std::clamp(kBandBytes / (4 * size.width()), 1, size.height());
  QImage band(size.width(), band_rows, QImage::Format_RGB32);
  std::vector<png_byte> row(static_cast<size_t>(size.width()));
  if (band.isNull()) {
    std::snprintf(out.libpng_message, sizeof out.libpng_message, "not enough memory");
    return false;
  }
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, OnLibpngError, OnLibpngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  bool encoded = false;
  if (info != nullptr) {
    png_set_write_fn(png, &out, WriteBytes, FlushNothing);
    try {
      encoded = EncodeUnlessLibpngFails({png, info, size, dpi, paint, band, row.data()});
    } catch (...) {  // from painting a band
      png_destroy_write_struct(&png, &info);
      throw;
    }
  }
  png_destroy_write_struct(&png, &info);
  return encoded && !out.failed;
}

}  // namespace

void WriteGreyPng(const std::string& path, QSize size, int32_t dpi, const BandPainter& paint) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) throw WriteError(path, file.errorString());
  Output out{&file};
  if (!EncodeGreyPng(size, dpi, paint, out)) {
    throw WriteError(path, out.failed || out.libpng_message[0] == '\0'
                               ? file.errorString()
                               : QString(out.libpng_message));
  }
  if (!file.commit()) throw WriteError(path, file.errorString());
}

}  // namespace quorrin
