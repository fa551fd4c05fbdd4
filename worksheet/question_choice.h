// Each clock's question drawn from the sheet's own random source, so that
// --seed reproduces a sheet of questions on every build as it does the
// times: its step, whether it crosses an hour and its part of the day.
#ifndef QUORRIN_WORKSHEET_QUESTION_CHOICE_H_
#define QUORRIN_WORKSHEET_QUESTION_CHOICE_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "worksheet/lesson_plan.h"
#include "worksheet/problem_time.h"
#include "worksheet/random.h"
#include "worksheet/time_question.h"

namespace quorrin {

// The steps a plan asks for in a time mode: its own list, or the mode's
// default.
std::vector<int32_t> StepsFor(const LessonPlan& plan, int32_t time_mode);

class QuestionChooser {
 public:
  QuestionChooser(const LessonPlan& plan, RandomGenerator& random);

  // Whether the plan asks anything of a clock beyond its time: a question,
  // or a part of the day.
  bool Asks() const { return asks_; }

  // Before the clock's time is drawn. With a share across the hour, this
  // clock is to cross or not, drawn from a reading of its own unless the
  // share is 0 or 100, and the filter refuses the times from which no
  // step in the list does as drawn. Where the mode has no such time, or
  // the repeat check leaves none, the filter gives up after some hundreds
  // of refusals and the clock takes its chance. Null without a share.
  TimeFilter BeforeTime(int32_t time_mode);

  // The clock's question once its time is drawn: its step from a reading of
  // its own, among the steps that cross as drawn where there are any; then
  // for a face hour of 6 to 9 whether it is the morning or the evening,
  // from another reading (the face's other hours fit one part only).
  ClockQuestion AfterTime(ProblemTime time, int32_t time_mode);

 private:
  const LessonPlan& plan_;
  RandomGenerator& random_;
  bool asks_ = false;
  std::optional<bool> cross_;  // this clock's draw, when there is a share
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_QUESTION_CHOICE_H_
