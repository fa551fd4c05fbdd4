// A printer choice to and from the DEVMODEW that holds it on Windows: the
// paper and the orientation, read out of the settings a driver or the print
// dialog gave, and written into settings to print with. Plain data, no
// spooler: the one place either direction is done.
//
// DEVMODE measures paper in tenths of a millimetre, a choice in whole points
// (1/72 in); each way rounds to the nearest, so A4's 2100 x 2970 is
// 595 x 842 pt. A driver may instead name the paper by its DMPAPER_ code
// alone; A4, A3, A5, B4 (JIS), B5 (JIS), Letter and Legal are known by
// their code, under the names Windows' forms give them.
#ifndef QUORRIN_PLATFORM_WIN32_DEVMODE_CHOICE_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_DEVMODE_CHOICE_WIN32_H_

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer_choice.h"

namespace quorrin {

// Whether `settings` starts with a DEVMODEW that says how long it is and
// fits, driver's part included, in what holds it.
bool HoldsDevMode(const std::vector<uint8_t>& settings);

// Sets the choice's paper and orientation to those `mode` sets, and leaves
// what it does not set as it was. A member counts as set only when dmFields
// says so and dmSize reaches past it: a driver's older, shorter DEVMODE has
// no form name, whatever its fields say. The paper's size comes from
// dmPaperWidth and dmPaperLength when both are set, else from a known
// dmPaperSize; its name from dmFormName, else from that known code.
void DescribeDevMode(const DEVMODEW& mode, PrinterChoice& choice);

// The choice of printer `device` with `mode` as its settings, copied whole
// (dmSize plus dmDriverExtra bytes), described as DescribeDevMode does.
PrinterChoice ChoiceFromDevMode(const std::string& device, const DEVMODEW& mode);

// Writes the choice's orientation into `mode`, and its paper when it gives
// a size: a known paper by its code and form name, any other by its width
// and length (in a DEVMODE's shorts, so at most 3276.7 mm; a larger paper
// leaves the paper as it was).
void ApplyChoiceToDevMode(const PrinterChoice& choice, DEVMODEW& mode);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_DEVMODE_CHOICE_WIN32_H_
