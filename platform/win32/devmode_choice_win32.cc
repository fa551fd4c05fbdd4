/*
 * Converts a printer choice's paper and orientation to and from the fields of a DEVMODEW.
 * DescribeDevMode reads a member only when its dmFields bit is set and dmSize reaches past it.
 * ApplyChoiceToDevMode checks the same reach before it writes a member. The table of known papers
 * serves both ways: by DMPAPER_ code when reading, and by exact point size when writing, so a
 * known paper is written as its code and form name rather than as a rounded width and length.
 */
#include "platform/win32/devmode_choice_win32.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/paper.h"
#include "platform/win32/text_win32.h"

namespace quorrin {
namespace {

// A paper a driver may name by its code alone, at its exact size in tenths
// of a millimetre, upright.
struct KnownPaper {
  short code;
  std::string_view name;
  short width_tenths;
  short length_tenths;
};
// Sizes are upright, width not over length, so PaperOfPoints matches only a portrait size: 842 x
// 595 pt finds no paper.
constexpr KnownPaper kKnownPapers[] = {
    {DMPAPER_A4, "A4", 2100, 2970},       {DMPAPER_A3, "A3", 2970, 4200},
    {DMPAPER_A5, "A5", 1480, 2100},       {DMPAPER_B4, "B4 (JIS)", 2570, 3640},
    {DMPAPER_B5, "B5 (JIS)", 1820, 2570}, {DMPAPER_LETTER, "Letter", 2159, 2794},
    {DMPAPER_LEGAL, "Legal", 2159, 3556},
};

// Points in tenths of a millimetre, the way back from PointsFromTenthMm:
// rounded half up, and never negative.
int32_t TenthsFromPoints(int32_t points) {
  // Adding 36, half of 72, rounds the quotient half up, and int64 keeps points * 254 from
  // overflowing. A4's 595 pt gives (151130 + 36) / 72 = 2099 tenths, not 2100, which is why a
  // known paper is written by its code.
  return static_cast<int32_t>((int64_t{points} * 254 + 36) / 72);
}

// Null for any code outside the table, DMPAPER_USER included.
const KnownPaper* PaperOfCode(short code) {
  for (const KnownPaper& paper : kKnownPapers) {
    if (paper.code == code) return &paper;
  }
  return nullptr;
}

// The table's tenths are rounded to points before comparing, so a size matches only when both
// sides come to exactly these points, as 595 x 842 does for A4.
const KnownPaper* PaperOfPoints(int32_t width_pt, int32_t height_pt) {
  for (const KnownPaper& paper : kKnownPapers) {
    if (PointsFromTenthMm(paper.width_tenths) == width_pt &&
        PointsFromTenthMm(paper.length_tenths) == height_pt) {
      return &paper;
    }
  }
  return nullptr;
}

// Whether `mode` reaches to byte `end`, the end of one of its members.
bool Reaches(const DEVMODEW& mode, size_t end) { return mode.dmSize >= end; }

constexpr size_t kFormNameEnd = offsetof(DEVMODEW, dmFormName) + sizeof(DEVMODEW::dmFormName);
// dmPaperWidth follows dmOrientation, dmPaperSize and dmPaperLength in DEVMODEW, so reaching its
// end covers every paper member; kPaperEnd guards size, length and width alike.
constexpr size_t kPaperEnd = offsetof(DEVMODEW, dmPaperWidth) + sizeof(short);
constexpr size_t kOrientationEnd = offsetof(DEVMODEW, dmOrientation) + sizeof(short);

// A short DEVMODE can carry a flag for a member it does not hold, hence both tests.
bool Has(const DEVMODEW& mode, DWORD field, size_t end) {
  return (mode.dmFields & field) != 0 && Reaches(mode, end);
}

}  // namespace

bool HoldsDevMode(const std::vector<uint8_t>& settings) {
  constexpr size_t kHead = offsetof(DEVMODEW, dmFields);
  // An empty or shorter vector cannot hold dmSize and dmDriverExtra.
  if (settings.size() < kHead + sizeof(DWORD)) return false;
  DEVMODEW head{};
  // Only the bytes before dmFields are copied, since that is all the size test guarantees; memcpy
  // also avoids reading the bytes as an aligned DEVMODEW.
  std::memcpy(&head, settings.data(), kHead);
  return head.dmSize > kHead && size_t{head.dmSize} + head.dmDriverExtra <= settings.size();
}

void DescribeDevMode(const DEVMODEW& mode, PrinterChoice& choice) {
  bool named = false;
  if (Has(mode, DM_FORMNAME, kFormNameEnd) && mode.dmFormName[0] != L'\0') {
    // The name may fill all CCHFORMNAME characters with no terminator, so wcsnlen bounds it.
    choice.paper_name =
        Utf8FromWide(std::wstring_view(mode.dmFormName, wcsnlen(mode.dmFormName, CCHFORMNAME)));
    named = true;
  }
  if (Has(mode, DM_PAPERWIDTH, kPaperEnd) && Has(mode, DM_PAPERLENGTH, kPaperEnd) &&
      mode.dmPaperWidth > 0 && mode.dmPaperLength > 0) {
    choice.paper_width_pt = PointsFromTenthMm(mode.dmPaperWidth);
    choice.paper_height_pt = PointsFromTenthMm(mode.dmPaperLength);
  } else if (Has(mode, DM_PAPERSIZE, kPaperEnd)) {
    // An unknown code leaves the choice's size and name as they were.
    if (const KnownPaper* paper = PaperOfCode(mode.dmPaperSize)) {
      // A form name read above wins over the table's name.
      if (!named) choice.paper_name = std::string(paper->name);
      choice.paper_width_pt = PointsFromTenthMm(paper->width_tenths);
      choice.paper_height_pt = PointsFromTenthMm(paper->length_tenths);
    }
  }
  if (Has(mode, DM_ORIENTATION, kOrientationEnd)) {
    choice.orientation = mode.dmOrientation == DMORIENT_LANDSCAPE ? PageOrientation::kLandscape
                                                                  : PageOrientation::kPortrait;
  }
}

PrinterChoice ChoiceFromDevMode(const std::string& device, const DEVMODEW& mode) {
  PrinterChoice choice{.device = device};
  const auto* bytes = reinterpret_cast<const uint8_t*>(&mode);
  // Reads dmSize + dmDriverExtra bytes from `mode`, so the driver's part must follow it in the
  // same memory.
  choice.settings.assign(bytes, bytes + size_t{mode.dmSize} + mode.dmDriverExtra);
  DescribeDevMode(mode, choice);
  return choice;
}

void ApplyChoiceToDevMode(const PrinterChoice& choice, DEVMODEW& mode) {
  // No paper is written without a positive size, or when the DEVMODE is too short for the paper
  // members.
  if (choice.paper_width_pt > 0 && choice.paper_height_pt > 0 && Reaches(mode, kPaperEnd)) {
    if (const KnownPaper* paper = PaperOfPoints(choice.paper_width_pt, choice.paper_height_pt)) {
      // The code alone: a width and length left set would override it.
      mode.dmPaperSize = paper->code;
      mode.dmFields = (mode.dmFields | DM_PAPERSIZE) & ~(DM_PAPERWIDTH | DM_PAPERLENGTH);
      if (Reaches(mode, kFormNameEnd)) {
        std::memset(mode.dmFormName, 0, sizeof(mode.dmFormName));
        // The table's names are short ASCII, widened character by character into the zeroed
        // buffer, so the name stays terminated.
        std::copy(paper->name.begin(), paper->name.end(), mode.dmFormName);
        mode.dmFields |= DM_FORMNAME;
      }
    } else {
      const int32_t width = TenthsFromPoints(choice.paper_width_pt);
      const int32_t length = TenthsFromPoints(choice.paper_height_pt);
      // 9288 pt gives 32766 tenths and is written; 9289 pt gives 32770, which no short holds, so
      // the paper stays as it was.
      constexpr int32_t kMost = std::numeric_limits<short>::max();
      if (width <= kMost && length <= kMost) {
        mode.dmPaperSize = DMPAPER_USER;
        mode.dmPaperWidth = static_cast<short>(width);
        mode.dmPaperLength = static_cast<short>(length);
        // A form name left set would name another paper.
        mode.dmFields =
            (mode.dmFields | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH) & ~DM_FORMNAME;
      }
    }
  }
  // Orientation is written whenever the DEVMODE holds it, even when the paper was left alone.
  if (Reaches(mode, kOrientationEnd)) {
    mode.dmOrientation = static_cast<short>(
        choice.orientation == PageOrientation::kLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    mode.dmFields |= DM_ORIENTATION;
  }
}

}  // namespace quorrin
