#include "worksheet/problem_time.h"

#include <algorithm>
#include <span>

#include "worksheet/tricky_times.h"

namespace quorrin {
namespace {

// The minute by the mode's rule; a mode without one leaves it as it was.
void DrawMinute(RandomGenerator& random, int32_t mode, int32_t& minute) {
  switch (mode) {
    case 0:
      minute = 0;
      break;
    case 1:
      minute = 30;
      break;
    case 2:
      minute = random.RandomBelow(2) * 30;
      break;
    case 3:
      minute = random.RandomBelow(6) * 10;
      break;
    case 4:
      minute = random.RandomBelow(12) * 5;
      break;
    case 5:
      minute = random.RandomBelow(60);
      break;
    default:
      break;  // no rule: the minute stays
  }
}

}  // namespace

int32_t TimeCode(ProblemTime time) {
  return time.minute % 10 == 0 ? time.hour * 100 + time.minute : time.minute;
}

bool ProblemTimes::IsRecent(int32_t code) const {
  return std::find(recent_.begin(), recent_.begin() + kComparedCount, code) !=
         recent_.begin() + kComparedCount;
}

ProblemTime ProblemTimes::ChooseProblemTime(int32_t clock_number, const TimeModeSource& time_mode,
                                            int32_t& minute) {
  return ChooseFitting(clock_number, time_mode, minute, nullptr);
}

void ProblemTimes::Remember(int32_t clock_number, ProblemTime time) {
  if (clock_number >= 1 && clock_number <= kRecentCount) recent_[clock_number - 1] = TimeCode(time);
}

ProblemTime ProblemTimes::ChooseFitting(int32_t clock_number, const TimeModeSource& time_mode,
                                        int32_t& minute, const TimeFilter& fits) {
  // Every mode offers at least twelve codes and only eleven are compared,
  // so some attempt always gets through.
  ProblemTime time;
  do {
    random_.ReseedRandom();
    time.hour = random_.RandomBelow(12);
    DrawMinute(random_, time_mode(), minute);
    time.minute = minute;
  } while (IsRecent(TimeCode(time)) || (fits && !fits(time)));
  Remember(clock_number, time);
  return time;
}

ProblemTime ProblemTimes::ChooseProblemTime(int32_t clock_number, const TimeModeSource& time_mode,
                                            int32_t& minute, int32_t tricky_percent,
                                            const TimeFilter& fits) {
  if (tricky_percent <= 0 || TrickyMinutes(time_mode(), 0).empty()) {
    return ChooseFitting(clock_number, time_mode, minute, fits);
  }
  if (tricky_percent < 100) {
    random_.ReseedRandom();
    if (random_.RandomBelow(100) >= tricky_percent) {
      return ChooseFitting(clock_number, time_mode, minute, fits);
    }
  }
  // Every mode with tricky times has at least twelve codes among them (the
  // half hours of mode 1 the fewest), so this ends as the other loop does.
  // The hour is drawn as for any clock; the repeat check then refuses the
  // hours with fewer tricky codes a little more often than the others.
  ProblemTime time;
  do {
    random_.ReseedRandom();
    time.hour = random_.RandomBelow(12);
    const std::span<const int32_t> minutes = TrickyMinutes(time_mode(), time.hour);
    if (minutes.empty()) {
      DrawMinute(random_, time_mode(), minute);  // a mode changed to one without them
    } else {
      const auto pick = random_.RandomBelow(static_cast<int32_t>(minutes.size()));
      minute = minutes[static_cast<size_t>(pick)];
    }
    time.minute = minute;
  } while (IsRecent(TimeCode(time)) || (fits && !fits(time)));
  Remember(clock_number, time);
  return time;
}

}  // namespace quorrin
