/*
 * Finds the DEVMODE bytes to print with: the choice's own, or the printer's defaults read through
 * DocumentPropertiesW.
 */
#include "platform/win32/printer_choice_win32.h"

#include <winspool.h>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/win32/gdi_handles_win32.h"
#include "platform/win32/text_win32.h"

namespace quorrin {

std::wstring DeviceName(const PrinterChoice& choice) { return WideFromUtf8(choice.device); }

std::vector<uint8_t> DeviceSettings(const PrinterChoice& choice) {
  // Any settings at least a DEVMODEW long are returned as they are, unchecked.
  if (choice.settings.size() >= sizeof(DEVMODEW)) return choice.settings;
  std::wstring name = DeviceName(choice);
  HANDLE opened = nullptr;
  if (!OpenPrinterW(name.data(), &opened, nullptr)) throw PrinterError(messages::kPrinterNotValid);
  const ScopedPrinter printer(opened);
  // With no buffer and mode 0, the call returns the size that the full DEVMODE needs, driver's
  // part included.
  const LONG size = DocumentPropertiesW(nullptr, opened, name.data(), nullptr, nullptr, 0);
  std::vector<uint8_t> settings(size > 0 ? static_cast<size_t>(size) : 0);
  const bool read = size > 0 && DocumentPropertiesW(nullptr, opened, name.data(),
                                                    reinterpret_cast<DEVMODEW*>(settings.data()),
                                                    nullptr, DM_OUT_BUFFER) == IDOK;
  // ScopedPrinter closes the printer on this throw as well.
  if (!read || settings.size() < sizeof(DEVMODEW)) throw PrinterError(messages::kPrinterNotValid);
  return settings;
}

}  // namespace quorrin
