// Fractions of pi for page angles, each the nearest 80-bit extended value to
// the true one, given by its bits (sign and exponent, mantissa). They are
// not derived from pi by division, because pi / 6 rounds twice and can land
// one unit off, and a unit in the last place can move a pixel where a
// product sits on a half.
//
// Page angles are measured from the 3 o'clock direction and grow clockwise
// on the paper, since the page's y axis points down.
#ifndef QUORRIN_WORKSHEET_ANGLES_H_
#define QUORRIN_WORKSHEET_ANGLES_H_

#include "worksheet/extended.h"

namespace quorrin::angles {

inline constexpr Extended kPi = Extended::FromBits(0x4000, 0xC90F'DAA2'2168'C235);
inline constexpr Extended kPiOver2 = Extended::FromBits(0x3FFF, 0xC90F'DAA2'2168'C235);
inline constexpr Extended kPiOver3 = Extended::FromBits(0x3FFF, 0x860A'91C1'6B9B'2C23);
inline constexpr Extended kPiOver4 = Extended::FromBits(0x3FFE, 0xC90F'DAA2'2168'C235);
inline constexpr Extended kPiOver6 = Extended::FromBits(0x3FFE, 0x860A'91C1'6B9B'2C23);
inline constexpr Extended kPiOver12 = Extended::FromBits(0x3FFD, 0x860A'91C1'6B9B'2C23);
inline constexpr Extended kPiOver30 = Extended::FromBits(0x3FFB, 0xD677'4F9B'DF5E'AD05);
inline constexpr Extended kPiOver360 = Extended::FromBits(0x3FF8, 0x8EFA'3512'94E9'C8AE);

}  // namespace quorrin::angles

#endif  // QUORRIN_WORKSHEET_ANGLES_H_
