// A printer choice in the terms of the Windows printing system: the printer
// by its device name, and its settings as the DEVMODE that CreateDC and the
// print dialog take. The paper and orientation in those settings are read
// and written in devmode_choice_win32.h.
#ifndef QUORRIN_PLATFORM_WIN32_PRINTER_CHOICE_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_PRINTER_CHOICE_WIN32_H_

#include <windows.h>

#include <string>
#include <vector>

#include "platform/printer_choice.h"

namespace quorrin {

// The choice's DEVMODE: its own settings, or the printer's defaults when it
// carries none. Throws PrinterError "選択したプリンタは有効ではありません"
// when the printer cannot be opened.
std::vector<uint8_t> DeviceSettings(const PrinterChoice& choice);

// Wide text of a choice's device name.
std::wstring DeviceName(const PrinterChoice& choice);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_PRINTER_CHOICE_WIN32_H_
