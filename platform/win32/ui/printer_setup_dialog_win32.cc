// <windows.h> comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <cderr.h>
#include <commdlg.h>
#include <winspool.h>
// clang-format on

#include <cstring>
#include <vector>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/win32/devmode_choice_win32.h"
#include "platform/win32/gdi_handles_win32.h"
#include "platform/win32/printer_choice_win32.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/ui/app_window.h"

namespace quorrin {
namespace {

// Global memory that the dialog may replace; freed whatever it holds at
// the end.
class GlobalBlock {
 public:
  // Takes ownership of `block`, which may be null if the allocation failed. Copying is deleted, so
  // the block is freed only once.
  explicit GlobalBlock(HGLOBAL block) : block_(block) {}
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  ~GlobalBlock() {
    if (block_ != nullptr) GlobalFree(block_);
  }
  // Returns a reference so that the dialog's replacement handle can be stored back in. The
  // destructor then frees whatever block the dialog left.
  HGLOBAL& get() { return block_; }

 private:
  HGLOBAL block_;
};

// PrintDlgW takes its settings and names as moveable global memory, which must be locked to reach
// its bytes. Returns null if GlobalAlloc fails.
HGLOBAL Copy(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return nullptr;
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

// The printer's device, driver and port names, as the dialog starts from.
HGLOBAL DevNamesFor(const std::wstring& device) {
  // Copied because OpenPrinterW takes a non-const name.
  std::wstring name = device;
  HANDLE opened = nullptr;
  if (!OpenPrinterW(name.data(), &opened, nullptr)) throw PrinterError(messages::kPrinterNotValid);
  const ScopedPrinter printer(opened);
  DWORD size = 0;
  // With no buffer, this call only reports the size that PRINTER_INFO_2W and its strings need.
  GetPrinterW(opened, 2, nullptr, 0, &size);
  std::vector<uint8_t> info(size);
  // The strings that `details` points to live inside `info`, so `info` must outlive them.
  const bool read = size > 0 && GetPrinterW(opened, 2, info.data(), size, &size);
  if (!read) throw PrinterError(messages::kPrinterNotValid);
  const auto* details = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
  const std::wstring driver = details->pDriverName != nullptr ? details->pDriverName : L"";
  const std::wstring port = details->pPortName != nullptr ? details->pPortName : L"";
  // DEVNAMES, then the three names, each ending in a NUL, counted in
  // characters from the start.
  const size_t header = (sizeof(DEVNAMES) + sizeof(wchar_t) - 1) / sizeof(wchar_t);
  // The header is rounded up to whole characters. DEVNAMES is four WORDs, or 8 bytes, so `header`
  // is 4 and the driver name starts at offset 4.
  std::vector<wchar_t> block(header);
  auto* names = reinterpret_cast<DEVNAMES*>(block.data());
  names->wDriverOffset = static_cast<WORD>(header);
  block.insert(block.end(), driver.begin(), driver.end());
  block.push_back(L'\0');
  // The header is reached again after each insert, because growing the vector may move its storage
  // and leave `names` dangling.
  reinterpret_cast<DEVNAMES*>(block.data())->wDeviceOffset = static_cast<WORD>(block.size());
  block.insert(block.end(), name.begin(), name.end());
  block.push_back(L'\0');
  reinterpret_cast<DEVNAMES*>(block.data())->wOutputOffset = static_cast<WORD>(block.size());
  block.insert(block.end(), port.begin(), port.end());
  block.push_back(L'\0');
  reinterpret_cast<DEVNAMES*>(block.data())->wDefault = 0;
  return Copy(block.data(), block.size() * sizeof(wchar_t));
}

}  // namespace

bool TPrinterSetupDialog::RunDialog(PrinterChoice& choice) {
  const std::vector<uint8_t> settings = DeviceSettings(choice);
  GlobalBlock names(DevNamesFor(DeviceName(choice)));
  GlobalBlock mode(Copy(settings.data(), settings.size()));
  const ProgramModal modal;
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = modal.owner();
  dialog.hDevMode = mode.get();
  dialog.hDevNames = names.get();
  dialog.Flags = PD_PRINTSETUP;
  const BOOL chosen = PrintDlgW(&dialog);
  // The dialog may have put new blocks in.
  mode.get() = dialog.hDevMode;
  // Both handles are taken back before any check, so every path frees the dialog's blocks.
  names.get() = dialog.hDevNames;
  // PrintDlgW returns zero both on Cancel and on failure. An extended error of 0 means Cancel.
  if (!chosen) {
    switch (CommDlgExtendedError()) {
      case 0:
        return false;  // Cancel
      case PDERR_NODEFAULTPRN:
      case PDERR_NODEVICES:
        throw PrinterError(messages::kNoDefaultPrinter);
      default:
        throw PrinterError(messages::kPrinterNotValid);
    }
  }
  // The device name is copied out before the unlock, because the locked pointer is valid only
  // until then.
  const auto* chosen_names = static_cast<const DEVNAMES*>(GlobalLock(names.get()));
  const std::wstring device =
      reinterpret_cast<const wchar_t*>(chosen_names) + chosen_names->wDeviceOffset;
  GlobalUnlock(names.get());
  const auto* chosen_mode = static_cast<const DEVMODEW*>(GlobalLock(mode.get()));
  choice = ChoiceFromDevMode(Utf8FromWide(device), *chosen_mode);
  GlobalUnlock(mode.get());
  return true;
}

}  // namespace quorrin
