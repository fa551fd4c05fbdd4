/*
 * Builds one GDI font from a font design at a given dpi, using the face the system has installed
 * for it.
 */
#include "platform/win32/ui/fonts.h"

#include <cwchar>
#include <string>

#include "platform/win32/font_faces_win32.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {

HFONT CreateDesignFont(const FontDesign& font, UINT dpi) {
  LOGFONTW log_font{};
  // A negative height asks for the character height, not the cell height.
  log_font.lfHeight = -MulDiv(font.height, static_cast<int>(dpi), 96);
  log_font.lfWeight = FW_NORMAL;
  log_font.lfCharSet = font.charset;
  log_font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  log_font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  log_font.lfQuality = DEFAULT_QUALITY;
  log_font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = InstalledFace(WideFromUtf8(font.name), font.charset);
  // Copies at most LF_FACESIZE - 1 characters, so the zeroed last element stays the terminator.
  wcsncpy(log_font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&log_font);
}

}  // namespace quorrin
