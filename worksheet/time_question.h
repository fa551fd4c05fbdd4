// What a lesson asks of each clock beyond reading it: the time a number of
// minutes after or before the clock's time, or the minutes until a later
// time; and, for 午前 and 午後, the part of the day the clock stands in.
// The arithmetic of the answers lives here, apart from how they are
// written (question_text.h) and drawn (question_page.h).
#ifndef QUORRIN_WORKSHEET_TIME_QUESTION_H_
#define QUORRIN_WORKSHEET_TIME_QUESTION_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "worksheet/problem_time.h"

namespace quorrin {

enum class Question {
  kRead,    // what time is it: the window's sheet
  kAfter,   // the time `step` minutes after the clock's
  kBefore,  // the time `step` minutes before it
  kUntil,   // the minutes from the clock's time to one `step` minutes later
};

enum class DayPart {
  kMorning,    // 6:00 to 11:59, the sun
  kAfternoon,  // 12:00 to 17:59, the sun
  kEvening,    // 18:00 to 21:59, the moon
};

// Steps of more than this many minutes would go round the day.
inline constexpr int32_t kLongestStep = 719;

// One clock's question.
struct ClockQuestion {
  Question question = Question::kRead;
  int32_t step = 0;             // minutes, 1 to kLongestStep; 0 when reading
  std::optional<DayPart> part;  // with 午前 and 午後 only
  friend bool operator==(const ClockQuestion&, const ClockQuestion&) = default;
};

// A time on a 12-hour face (hour 0 to 11, 0 being twelve o'clock) or, with
// a part of the day, on the day's 24 hours (0 to 23, 12 being noon).
struct DayTime {
  int32_t hour = 0;
  int32_t minute = 0;
  friend bool operator==(const DayTime&, const DayTime&) = default;
};

// The clock's own time: the face's hour, or with a part of the day its
// hour of the day (7 in the evening is 19).
DayTime StartTime(ProblemTime time, const ClockQuestion& question);

// The time the question is about: after and until the start plus the step
// (until: the later time that is written), before the start less the step,
// reading the start itself; modulo 12 hours, or 24 with a part of the day.
DayTime AskedTime(ProblemTime time, const ClockQuestion& question);

// 午後 from noon (12:00 is 午後0時) to midnight, 午前 before.
bool IsAfternoon(DayTime time);

// Where the minutes pass o'clock: after and until when the start's minute
// and the step's minutes past whole hours make 60 or more (9:40 and 20
// minutes is 10:00, not 9:60), before when the start's minute is less
// than them (10:10 less 20 minutes). Reading crosses nothing.
bool CrossesHour(int32_t start_minute, Question question, int32_t step);

// The steps a time mode asks for when none are given: the multiples of the
// mode's own step up to an hour (10, 20, ..., 60 for ten-minute steps;
// 60 for whole hours and for a mode without a rule).
std::vector<int32_t> DefaultSteps(int32_t time_mode);

// The face hours each part of the day can show: 6 to 11 in the morning,
// 0 to 5 (12 to 17) in the afternoon, 6 to 9 (18 to 21) in the evening.
// For a face hour of 6 to 9 both the morning and the evening fit.
bool PartFits(DayPart part, int32_t face_hour);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_TIME_QUESTION_H_
