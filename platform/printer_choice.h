// What the printer setup dialog chose, as plain data that a printer keeps:
// the printer by its system name, the paper and the orientation, and
// whatever else the system's dialog and the printer's driver set, in the
// form that the system keeps it in.
#ifndef QUORRIN_PLATFORM_PRINTER_CHOICE_H_
#define QUORRIN_PLATFORM_PRINTER_CHOICE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace quorrin {

enum class PageOrientation : uint8_t { kPortrait, kLandscape };

struct PrinterChoice {
  // The print queue (CUPS) or the printer's device name (Windows).
  std::string device;
  // The paper by the system's own name for it ("A4", "Letter") and its size
  // in points, upright; an empty name and zero size leave the printer's own
  // default paper.
  std::string paper_name;
  int32_t paper_width_pt = 0;
  int32_t paper_height_pt = 0;
  PageOrientation orientation = PageOrientation::kPortrait;
  // The driver's full settings as the system hands them over (a DEVMODE on
  // Windows), kept whole so that nothing the user set in the dialog is lost.
  // Only the backend that wrote them reads them; empty where the system has
  // no such thing.
  std::vector<uint8_t> settings;

  friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PRINTER_CHOICE_H_
