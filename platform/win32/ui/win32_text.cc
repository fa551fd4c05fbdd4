/*
 * Reads and sets a window's text in UTF-8 over the wide Win32 calls.
 */
#include "platform/win32/ui/win32_text.h"

namespace quorrin {

std::string WindowText(HWND window) {
  // One extra character holds the NUL, and the result is cut to the length actually copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(length));
  return Utf8FromWide(text);
}

void SetWindowTextUtf8(HWND window, std::string_view utf8) {
  SetWindowTextW(window, WideFromUtf8(utf8).c_str());
}

}  // namespace quorrin
