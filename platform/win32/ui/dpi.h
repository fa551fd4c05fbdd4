// The screen resolution a window is drawn at. The program declares itself
// aware of each monitor's dpi in its manifest and scales its designs in
// proportion; on systems before Windows 10 the whole screen has one dpi.
#ifndef QUORRIN_PLATFORM_WIN32_UI_DPI_H_
#define QUORRIN_PLATFORM_WIN32_UI_DPI_H_

#include <windows.h>

namespace quorrin {

// The dpi of the monitor the window is on.
UINT WindowDpi(HWND window);

// Grows a client rectangle by the frame that windows of that style have at
// that dpi.
void AddFrame(RECT& client, DWORD style, DWORD extended_style, UINT dpi);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_DPI_H_
