// Choosing the time each clock shows, so that a sheet's first clocks do not
// repeat what the last sheets showed.
#ifndef QUORRIN_WORKSHEET_PROBLEM_TIME_H_
#define QUORRIN_WORKSHEET_PROBLEM_TIME_H_

#include <array>
#include <cstdint>
#include <functional>

#include "worksheet/random.h"

namespace quorrin {

struct ProblemTime {
  int32_t hour = 0;    // 0 to 11; 0 is twelve o'clock
  int32_t minute = 0;  // 0 to 59
  friend bool operator==(const ProblemTime&, const ProblemTime&) = default;
};

// What the repeat check compares: whole ten minutes keep their hour
// (3:20 is 320), other minutes stand alone (6:23 and 9:23 are both 23).
int32_t TimeCode(ProblemTime time);

// The radio group's item index: 0 on the hour, 1 half past, 2 either,
// 3 ten-minute steps, 4 five-minute steps, 5 any minute. Any other value
// leaves the minute as it was.
using TimeModeSource = std::function<int32_t()>;

// Whether a time that passed the repeat check may stand on the clock: a
// lesson's question refuses the times it cannot be asked of. It is asked
// once an attempt, so it may count its refusals and give up.
using TimeFilter = std::function<bool(ProblemTime)>;

class ProblemTimes {
 public:
  static constexpr int kRecentCount = 100;   // entries of the table, 1 to 100
  static constexpr int kComparedCount = 11;  // entries the repeat check reads

  // Entry k of the table is recent_time_codes()[k - 1].
  using RecentTimeCodes = std::array<int32_t, kRecentCount>;

  explicit ProblemTimes(SeedCounter counter) : random_(std::move(counter)) {}

  // The time for clock number k (1-based drawing order). Reads the mode
  // afresh at every attempt; minute is the command's own and is kept by a
  // mode without a rule. Stores the time's code in entry k when there is
  // one; clocks past the table are not remembered.
  ProblemTime ChooseProblemTime(int32_t clock_number, const TimeModeSource& time_mode,
                                int32_t& minute);

  // As above, but about `tricky_percent` of the clocks (0 to 100) show one
  // of the mode's tricky times (tricky_times.h). Whether a clock does is
  // drawn first, from a reading of its own, unless the share is 0 or 100;
  // a tricky clock's hour is drawn as any clock's, so the hours stay evenly
  // spread, and then its minute from that hour's tricky minutes. The repeat
  // check holds for both kinds. A share of 0, or a mode without tricky
  // times, draws exactly as above. A time that `fits` refuses is drawn
  // again, as a repeat is; the filter must accept some time in the end.
  ProblemTime ChooseProblemTime(int32_t clock_number, const TimeModeSource& time_mode,
                                int32_t& minute, int32_t tricky_percent,
                                const TimeFilter& fits = nullptr);

  const RecentTimeCodes& recent_time_codes() const { return recent_; }
  RandomGenerator& random() { return random_; }

 private:
  bool IsRecent(int32_t code) const;
  ProblemTime ChooseFitting(int32_t clock_number, const TimeModeSource& time_mode, int32_t& minute,
                            const TimeFilter& fits);
  void Remember(int32_t clock_number, ProblemTime time);

  RecentTimeCodes recent_{};  // all 0 at start, never cleared
  RandomGenerator random_;
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_PROBLEM_TIME_H_
