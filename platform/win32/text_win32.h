// UTF-8, which every message and name inside the program is, to and from
// the UTF-16 that Win32's wide calls take, and the system's own words for an
// error code.
#ifndef QUORRIN_PLATFORM_WIN32_TEXT_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_TEXT_WIN32_H_

#include <windows.h>

#include <string>
#include <string_view>

namespace quorrin {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// FormatMessageW's text for `code` in the user's language, without the
// line end it comes with; "error N" when the system has no text for it.
std::string SystemMessage(DWORD code);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_TEXT_WIN32_H_
