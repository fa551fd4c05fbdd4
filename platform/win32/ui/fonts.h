// The design's fonts as GDI fonts. The designs ask for Japanese faces by
// their Windows names; where a system lacks one (some editions install
// "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" only with the Japanese supplemental
// fonts), another Japanese Gothic face of the same pitch stands in.
#ifndef QUORRIN_PLATFORM_WIN32_UI_FONTS_H_
#define QUORRIN_PLATFORM_WIN32_UI_FONTS_H_

#include <windows.h>

#include <string>

#include "platform/ui/design.h"

namespace quorrin {

// The face the font is made with: the asked-for one when the system has it
// in that character set, else the stand-in found by enumeration.
std::wstring InstalledFace(const FontDesign& font);

// The font with its character height (the em, without the leading) scaled
// to `dpi`. The caller owns it.
HFONT CreateDesignFont(const FontDesign& font, UINT dpi);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_FONTS_H_
