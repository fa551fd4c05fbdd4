#include "worksheet/tricky_times.h"

#include <array>
#include <vector>

namespace quorrin {
namespace {

// In half degrees, so that everything stays whole: the hour hand turns 60
// half degrees an hour and one a minute, the minute hand 12 a minute.
bool HandsClose(ProblemTime time) {
  constexpr int32_t kTurn = 720;
  constexpr int32_t kClose = 40;  // 20 degrees
  int32_t apart = (60 * time.hour + time.minute - 12 * time.minute) % kTurn;
  if (apart < 0) apart += kTurn;
  return apart <= kClose || kTurn - apart <= kClose;
}

// The minutes a mode can show, as ChooseProblemTime makes them.
int32_t MinuteStep(int32_t time_mode) {
  switch (time_mode) {
    case 1:
    case 2:
      return 30;
    case 3:
      return 10;
    case 4:
      return 5;
    case 5:
      return 1;
    default:
      return 0;
  }
}

using MinuteLists = std::array<std::vector<int32_t>, 12>;

MinuteLists MakeTrickyMinutes(int32_t time_mode) {
  MinuteLists lists;
  const int32_t step = MinuteStep(time_mode);
  if (step == 0) return lists;
  for (int32_t hour = 0; hour < 12; ++hour) {
    // Half past alone in mode 1.
    for (int32_t minute = time_mode == 1 ? 30 : 0; minute < 60; minute += step) {
      if (IsTrickyTime({hour, minute}, time_mode)) lists[hour].push_back(minute);
    }
  }
  return lists;
}

}  // namespace

bool IsTrickyTime(ProblemTime time, int32_t time_mode) {
  if (MinuteStep(time_mode) == 0) return false;
  if ((time_mode == 1 || time_mode == 2) && time.minute == 30) return true;
  return time.minute >= 45 || HandsClose(time);
}

std::span<const int32_t> TrickyMinutes(int32_t time_mode, int32_t hour) {
  static const auto* const kLists = new std::array<MinuteLists, 6>{
      MakeTrickyMinutes(0), MakeTrickyMinutes(1), MakeTrickyMinutes(2),
      MakeTrickyMinutes(3), MakeTrickyMinutes(4), MakeTrickyMinutes(5)};
  if (time_mode < 0 || time_mode > 5 || hour < 0 || hour > 11) return {};
  return (*kLists)[time_mode][hour];
}

}  // namespace quorrin
