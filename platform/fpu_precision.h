// The floating-point settings that the page points are computed with.
#ifndef QUORRIN_PLATFORM_FPU_PRECISION_H_
#define QUORRIN_PLATFORM_FPU_PRECISION_H_

namespace quorrin {

// Makes sure the x87 unit computes long double with its full 64-bit
// mantissa, rounds to nearest and has every exception masked. On Windows a
// printer driver loaded into the process while a job opens may have set
// 53-bit precision or unmasked exceptions, which would move the sheet's
// points by a pixel or trap; the setting is put back only when it changed.
void KeepExtendedPrecision();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_FPU_PRECISION_H_
