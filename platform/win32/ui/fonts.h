// The design's fonts as GDI fonts, in the face the system has for each
// (platform/win32/font_faces_win32.h).
#ifndef QUORRIN_PLATFORM_WIN32_UI_FONTS_H_
#define QUORRIN_PLATFORM_WIN32_UI_FONTS_H_

#include <windows.h>

#include <string>

#include "platform/ui/design.h"

namespace quorrin {

// The font with its character height (the em, without the leading) scaled
// to `dpi`. The caller owns it.
HFONT CreateDesignFont(const FontDesign& font, UINT dpi);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_FONTS_H_
