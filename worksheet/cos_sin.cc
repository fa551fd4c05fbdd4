/*
 * Looks up the cosine and sine of an angle by the angle's exact bits in the sorted table, and
 * throws for any angle the table lacks.
 */
#include "worksheet/cos_sin.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "worksheet/cos_sin_table.h"

namespace quorrin {
namespace {

// Orders entries as the table is sorted: sign-and-exponent word first, then mantissa, both
// unsigned, so a negative angle sorts after every positive one.
bool AngleBefore(const CosSinEntry& entry, Extended theta) {
  if (entry.angle_sign_exponent != theta.sign_exponent()) {
    return entry.angle_sign_exponent < theta.sign_exponent();
  }
  return entry.angle_mantissa < theta.mantissa();
}

}  // namespace

CosSin CosSinOf(Extended theta) {
  const std::span<const CosSinEntry> table = CosSinTable();
  const auto it = std::lower_bound(table.begin(), table.end(), theta, AngleBefore);
  // Only an exact bit match counts, so a rounding neighbour of a listed angle still throws.
  if (it == table.end() || it->angle() != theta) {
    char bits[40];
    std::snprintf(bits, sizeof bits, "0x%04X:%016" PRIX64, theta.sign_exponent(), theta.mantissa());
    throw std::logic_error(std::string("no cosine and sine for the angle with bits ") + bits);
  }
  return {it->cos(), it->sin()};
}

}  // namespace quorrin
