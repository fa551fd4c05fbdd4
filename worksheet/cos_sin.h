// The cosine and sine of the page angles that a clock can form.
#ifndef QUORRIN_WORKSHEET_COS_SIN_H_
#define QUORRIN_WORKSHEET_COS_SIN_H_

#include "worksheet/extended.h"

namespace quorrin {

struct CosSin {
  Extended cos;
  Extended sin;
};

// The values that glibc's sincosl gives for theta in 80-bit extended
// precision, which the sheets are defined with; they are looked up, so they
// are the same on every processor. Covers every angle that the dial and the
// hands form for hours 0 to 11 and minutes 0 to 59. Throws std::logic_error,
// naming the angle's bits, for any other angle.
CosSin CosSinOf(Extended theta);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_COS_SIN_H_
