#include "platform/win32/printer_choice_win32.h"

#include <winspool.h>

#include <cstring>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/win32/text_win32.h"

namespace quorrin {
namespace {

// Points of the paper sizes a driver names by number.
struct KnownPaper {
  short id;
  int32_t width_pt;
  int32_t height_pt;
};
constexpr KnownPaper kKnownPapers[] = {
    {DMPAPER_A4, 595, 842},  {DMPAPER_LETTER, 612, 792}, {DMPAPER_LEGAL, 612, 1008},
    {DMPAPER_A3, 842, 1191}, {DMPAPER_A5, 420, 595},     {DMPAPER_B4, 729, 1032},
    {DMPAPER_B5, 516, 729},
};

}  // namespace

std::wstring DeviceName(const PrinterChoice& choice) { return WideFromUtf8(choice.device); }

PrinterChoice DefaultPrinterChoice() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) throw PrinterError(messages::kNoDefaultPrinter);
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) throw PrinterError(messages::kNoDefaultPrinter);
  name.resize(wcslen(name.c_str()));
  PrinterChoice choice{.device = Utf8FromWide(name)};
  const std::vector<uint8_t> settings = DeviceSettings(choice);
  return ChoiceFromDevMode(name, *reinterpret_cast<const DEVMODEW*>(settings.data()));
}

std::vector<uint8_t> DeviceSettings(const PrinterChoice& choice) {
  if (choice.settings.size() >= sizeof(DEVMODEW)) return choice.settings;
  std::wstring name = DeviceName(choice);
  HANDLE printer = nullptr;
  if (!OpenPrinterW(name.data(), &printer, nullptr)) {
    throw PrinterError(messages::kPrinterNotValid);
  }
  const LONG size = DocumentPropertiesW(nullptr, printer, name.data(), nullptr, nullptr, 0);
  std::vector<uint8_t> settings(size > 0 ? static_cast<size_t>(size) : 0);
  const bool read = size > 0 && DocumentPropertiesW(nullptr, printer, name.data(),
                                                    reinterpret_cast<DEVMODEW*>(settings.data()),
                                                    nullptr, DM_OUT_BUFFER) == IDOK;
  ClosePrinter(printer);
  if (!read || settings.size() < sizeof(DEVMODEW)) throw PrinterError(messages::kPrinterNotValid);
  return settings;
}

PrinterChoice ChoiceFromDevMode(const std::wstring& device, const DEVMODEW& mode) {
  PrinterChoice choice{.device = Utf8FromWide(device)};
  const size_t size = size_t{mode.dmSize} + mode.dmDriverExtra;
  choice.settings.resize(size);
  std::memcpy(choice.settings.data(), &mode, size);
  if (mode.dmFields & DM_FORMNAME) choice.paper_name = Utf8FromWide(mode.dmFormName);
  if ((mode.dmFields & DM_PAPERWIDTH) && (mode.dmFields & DM_PAPERLENGTH) &&
      mode.dmPaperWidth > 0 && mode.dmPaperLength > 0) {
    // Tenths of a millimetre.
    choice.paper_width_pt = static_cast<int32_t>((mode.dmPaperWidth * 72 + 127) / 254);
    choice.paper_height_pt = static_cast<int32_t>((mode.dmPaperLength * 72 + 127) / 254);
  } else if (mode.dmFields & DM_PAPERSIZE) {
    for (const KnownPaper& paper : kKnownPapers) {
      if (paper.id == mode.dmPaperSize) {
        choice.paper_width_pt = paper.width_pt;
        choice.paper_height_pt = paper.height_pt;
      }
    }
  }
  if ((mode.dmFields & DM_ORIENTATION) && mode.dmOrientation == DMORIENT_LANDSCAPE) {
    choice.orientation = PageOrientation::kLandscape;
  }
  return choice;
}

}  // namespace quorrin
