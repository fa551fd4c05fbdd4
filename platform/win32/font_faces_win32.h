// Japanese faces by their Windows names, as the system has them. The
// window and the page ask for "ＭＳ Ｐゴシック" and "ＭＳ ゴシック"; some
// Windows editions install those only with the Japanese supplemental fonts,
// and Wine has neither, so another Japanese Gothic face of the same pitch
// stands in, found by enumeration rather than left to GDI's font mapper
// (which may pick a face without Japanese glyphs).
#ifndef QUORRIN_PLATFORM_WIN32_FONT_FACES_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_FONT_FACES_WIN32_H_

#include <windows.h>

#include <string>
#include <string_view>

namespace quorrin {

// The face to make a font of `charset` with: `asked` when the system has it
// (under its Japanese or English name), else the stand-in. Remembered per
// name and character set.
std::wstring InstalledFace(std::wstring_view asked, BYTE charset);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_FONT_FACES_WIN32_H_
