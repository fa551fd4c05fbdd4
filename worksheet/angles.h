// Fractions of pi for page angles, each the nearest 80-bit extended value to
// the true one. They are written out in decimal rather than derived from
// M_PIl, because M_PIl / 6 rounds twice and can land one unit off, and a
// unit in the last place can move a pixel where a product sits on a half.
//
// Page angles are measured from the 3 o'clock direction and grow clockwise
// on the paper, since the page's y axis points down.
#ifndef QUORRIN_WORKSHEET_ANGLES_H_
#define QUORRIN_WORKSHEET_ANGLES_H_

namespace quorrin::angles {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kPiOver2 = 1.57079632679489661923132169163975144L;
inline constexpr long double kPiOver3 = 1.04719755119659774615421446109316763L;
inline constexpr long double kPiOver4 = 0.785398163397448309615660845819875721L;
inline constexpr long double kPiOver6 = 0.523598775598298873077107230546583814L;
inline constexpr long double kPiOver12 = 0.261799387799149436538553615273291907L;
inline constexpr long double kPiOver30 = 0.104719755119659774615421446109316763L;
inline constexpr long double kPiOver360 = 0.00872664625997164788461845384244306357L;

}  // namespace quorrin::angles

#endif  // QUORRIN_WORKSHEET_ANGLES_H_
