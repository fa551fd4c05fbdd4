#include "worksheet/problem_time.h"

#include <algorithm>

namespace quorrin {

int32_t TimeCode(ProblemTime time) {
  return time.minute % 10 == 0 ? time.hour * 100 + time.minute : time.minute;
}

bool ProblemTimes::IsRecent(int32_t code) const {
  return std::find(recent_.begin(), recent_.begin() + kComparedCount, code) !=
         recent_.begin() + kComparedCount;
}

ProblemTime ProblemTimes::ChooseProblemTime(int32_t clock_number, const TimeModeSource& time_mode,
                                            int32_t& minute) {
  // Every mode offers at least twelve codes and only eleven are compared,
  // so some attempt always gets through.
  ProblemTime time;
  do {
    random_.ReseedRandom();
    time.hour = random_.RandomBelow(12);
    switch (time_mode()) {
      case 0:
        minute = 0;
        break;
      case 1:
        minute = 30;
        break;
      case 2:
        minute = random_.RandomBelow(2) * 30;
        break;
      case 3:
        minute = random_.RandomBelow(6) * 10;
        break;
      case 4:
        minute = random_.RandomBelow(12) * 5;
        break;
      case 5:
        minute = random_.RandomBelow(60);
        break;
      default:
        break;  // no rule: the minute stays
    }
    time.minute = minute;
  } while (IsRecent(TimeCode(time)));

  if (clock_number >= 1 && clock_number <= kRecentCount) recent_[clock_number - 1] = TimeCode(time);
  return time;
}

}  // namespace quorrin
