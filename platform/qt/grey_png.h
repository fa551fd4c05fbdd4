// Writing a page as an 8-bit greyscale PNG, a band of rows at a time.
#ifndef QUORRIN_PLATFORM_QT_GREY_PNG_H_
#define QUORRIN_PLATFORM_QT_GREY_PNG_H_

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <string>

namespace quorrin {

// Paints the page's rows from `top` on onto `band`, an RGB32 image as wide
// as the page (its rows past the page's end are not written).
using BandPainter = std::function<void(QImage& band, int top)>;

// Writes a page of `size` pixels to `path` as an 8-bit greyscale PNG, each
// pixel the qGray() of what `paint` put there (exact for the grey pages a
// sheet makes), marked with `dpi`. The file is written beside its final
// name and renamed into place only when complete, so a failure leaves no
// partial file and leaves alone whatever had the name before. Throws Error
// naming the path.
//
// In bands of a few megabytes because a 600 dpi RGB32 page is 130 MB, and
// touching that much fresh memory costs more than painting the page several
// times over. With libpng rather than QImageWriter, which lets libpng try
// every row filter on every row: three times as slow on a sheet, for a file
// no smaller than plain rows at zlib level 1.
void WriteGreyPng(const std::string& path, QSize size, int32_t dpi, const BandPainter& paint);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_GREY_PNG_H_
