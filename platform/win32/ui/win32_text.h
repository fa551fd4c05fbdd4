// A window's text in UTF-8, as the window classes hold it.
#ifndef QUORRIN_PLATFORM_WIN32_UI_WIN32_TEXT_H_
#define QUORRIN_PLATFORM_WIN32_UI_WIN32_TEXT_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/text_win32.h"

namespace quorrin {

// The window's text (its caption, or a control's text).
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view utf8);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_WIN32_TEXT_H_
