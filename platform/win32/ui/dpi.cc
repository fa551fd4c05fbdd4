/*
 * Looks up the per-monitor dpi calls at run time. Where they are absent or fail, it falls back to
 * the screen's single dpi and to the plain frame sizing.
 */
#include "platform/win32/ui/dpi.h"

namespace quorrin {
namespace {

// Windows 10's calls, looked up so that the program still starts where
// they are missing.
template <typename Function>
Function FromUser32(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT WindowDpi(HWND window) {
  // Looked up once per run. A zero result counts as failure, and then the screen's LOGPIXELSY is
  // used, or 96 if that is not positive.
  static const auto dpi_for_window = FromUser32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (dpi_for_window != nullptr) {
    if (const UINT dpi = dpi_for_window(window); dpi != 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

void AddFrame(RECT& client, DWORD style, DWORD extended_style, UINT dpi) {
  static const auto adjust_for_dpi =
      FromUser32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  if (adjust_for_dpi != nullptr && adjust_for_dpi(&client, style, FALSE, extended_style, dpi)) {
    return;
  }
  // This is also the path when the dpi call returns FALSE. The frame then follows the system's dpi
  // rather than `dpi`.
  AdjustWindowRectEx(&client, style, FALSE, extended_style);
}

}  // namespace quorrin
