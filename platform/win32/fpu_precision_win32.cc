#include <cstdint>

#include "platform/fpu_precision.h"

namespace quorrin {
namespace {

// Fields of the x87 control word: rounding control (bits 11-10), precision
// control (bits 9-8) and the six exception masks (bits 5-0).
constexpr uint16_t kFields = 0x0F3F;
// Round to nearest, 64-bit mantissa, every exception masked: what
// mingw-w64's start-up code leaves.
constexpr uint16_t kWanted = 0x033F;

}  // namespace

// Read and written with fnstcw/fldcw: msvcrt's _controlfp on x64 does not
// reach the x87 precision field at all (it only reports the SSE unit's).
void KeepExtendedPrecision() {
  uint16_t control = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(control));
  if ((control & kFields) == kWanted) return;
  control = static_cast<uint16_t>((control & ~kFields) | kWanted);
  // fldcw waits for pending exceptions, so one left unmasked would trap on
  // it; fnclex clears the flags without waiting.
  __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(control));
}

}  // namespace quorrin
