// The times children misread, which a teacher can lean a sheet towards:
// the hour hand most of the way to the next numeral, so that it is read as
// the next hour (7:58 as 8:58), and the two hands close together, so that
// they are mistaken for each other.
#ifndef QUORRIN_WORKSHEET_TRICKY_TIMES_H_
#define QUORRIN_WORKSHEET_TRICKY_TIMES_H_

#include <cstdint>
#include <span>

#include "worksheet/problem_time.h"

namespace quorrin {

// A time is tricky at minute 45 or later, where the hour hand has gone
// three quarters of its way on, or where the hands lie within 20 degrees of
// each other; in the half-hour modes (1 and 2), half past is tricky too.
// The on-the-hour mode, and a mode without a rule, have none: the only
// candidate there is twelve o'clock, where the hands meet.
bool IsTrickyTime(ProblemTime time, int32_t time_mode);

// The minutes of `hour` that time mode `time_mode` can show and that are
// tricky, in increasing order; empty where the mode has no tricky times.
// Every hour of modes 1 to 5 has at least one.
std::span<const int32_t> TrickyMinutes(int32_t time_mode, int32_t hour);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_TRICKY_TIMES_H_
