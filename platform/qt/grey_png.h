// Writing a page as an 8-bit greyscale PNG, a band of rows at a time.
#ifndef QUORRIN_PLATFORM_QT_GREY_PNG_H_
#define QUORRIN_PLATFORM_QT_GREY_PNG_H_

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/output_sink.h"

namespace quorrin {

// Paints the page's rows from `top` on onto `band`, an RGB32 image as wide
// as the page (its rows past the page's end are not written).
using BandPainter = std::function<void(QImage& band, int top)>;

// Writes a page of `size` pixels into `sink` as an 8-bit greyscale PNG, each
// pixel the qGray() of what `paint` put there (exact for the grey pages a
// sheet makes), marked with `dpi`. Neither commits nor rolls back: that is
// the caller's. Throws what the sink throws, and Error naming the sink for
// a page that no PNG can hold: more than kMaxPngSide pixels either way, the
// limit of libpng and of the readers built on it; or one of more than
// kMaxPngPixels in all. Both are found before anything is allocated.
//
// In bands of a few megabytes because a 600 dpi RGB32 page is 130 MB, and
// touching that much fresh memory costs more than painting the page several
// times over. With libpng rather than QImageWriter, which lets libpng try
// every row filter on every row: three times as slow on a sheet, for a file
// no smaller than plain rows at zlib level 1.
inline constexpr int kMaxPngSide = 1000000;
// Nearly twice the largest paper at the highest resolution (A3 at 2400
// dpi is 1.1 billion pixels, some 4 s): a page past it, which --page can
// ask for, would take minutes to hours and fill the disk.
inline constexpr int64_t kMaxPngPixels = 2000000000;

// With `colour`, 8-bit RGB instead, for a page that is not all grey.
void WriteGreyPng(OutputSink& sink, QSize size, int32_t dpi, const BandPainter& paint,
                  bool colour = false);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_GREY_PNG_H_
