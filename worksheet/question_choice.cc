/*
 * Chooses each clock's question for a lesson in two calls. BeforeTime runs before the time is
 * drawn: it settles whether the clock is to cross an hour and returns a filter on times. AfterTime
 * runs once the time is known: it picks the step and the part of the day. The crossing draw is
 * kept in cross_ between the two, so each clock needs BeforeTime and then AfterTime, in that
 * order.
 */
#include "worksheet/question_choice.h"

#include <algorithm>

namespace quorrin {
namespace {

// Refusals after which a clock that is to cross, or not, takes its chance:
// where some time of the mode fits, one attempt in sixty does at the worst
// (a 1-minute step that must cross needs minute 59), so giving up here
// means that none can.
constexpr int32_t kPatience = 600;

// The minutes a time mode shows, as ChooseProblemTime makes them.
std::vector<int32_t> ModeMinutes(int32_t time_mode) {
  // These match DrawMinute's rules: mode 4 gives 0, 5, …, 55, which is twelve minutes, and mode 0
  // or an unknown mode gives minute 0 alone.
  switch (time_mode) {
    case 1:
      return {30};
    case 2:
      return {0, 30};
    case 3:
    case 4:
    case 5: {
      const int32_t step = time_mode == 3 ? 10 : time_mode == 4 ? 5 : 1;
      std::vector<int32_t> minutes;
      for (int32_t minute = 0; minute < 60; minute += step) minutes.push_back(minute);
      return minutes;
    }
    default:
      return {0};
  }
}

// True when at least one step's CrossesHour result equals the wanted crossing; an empty step list
// gives false.
bool SomeStepDoes(int32_t minute, Question question, const std::vector<int32_t>& steps,
                  bool cross) {
  return std::any_of(steps.begin(), steps.end(),
                     [&](int32_t step) { return CrossesHour(minute, question, step) == cross; });
}

}  // namespace

std::vector<int32_t> StepsFor(const LessonPlan& plan, int32_t time_mode) {
  return plan.minutes.empty() ? DefaultSteps(time_mode) : plan.minutes;
}

QuestionChooser::QuestionChooser(const LessonPlan& plan, RandomGenerator& random)
    : plan_(plan), random_(random), asks_(LessonAsks(plan)) {}

TimeFilter QuestionChooser::BeforeTime(int32_t time_mode) {
  // This is cleared first, so that a plan without a share leaves AfterTime choosing among all of
  // its steps.
  cross_.reset();
  if (plan_.ask == Question::kRead || !plan_.cross_hour) return nullptr;
  const int32_t share = *plan_.cross_hour;
  // A share of 100 or more always crosses and one of 0 or less never does; neither case spends a
  // reading.
  bool cross = share >= 100;
  if (share > 0 && share < 100) {
    random_.ReseedRandom();
    cross = random_.RandomBelow(100) < share;
  }
  cross_ = cross;
  const std::vector<int32_t> steps = StepsFor(plan_, time_mode);
  const std::vector<int32_t> minutes = ModeMinutes(time_mode);
  const bool possible = std::any_of(minutes.begin(), minutes.end(), [&](int32_t minute) {
    return SomeStepDoes(minute, plan_.ask, steps, cross);
  });
  // When no minute of the mode can match the draw, no filter is given and the clock takes any
  // time.
  if (!possible) return nullptr;
  return [question = plan_.ask, steps, cross, refused = 0](ProblemTime time) mutable {
    if (SomeStepDoes(time.minute, question, steps, cross)) return true;
    // The lambda counts its refusals in its own copy, so after 600 it accepts whatever comes.
    return ++refused > kPatience;
  };
}

ClockQuestion QuestionChooser::AfterTime(ProblemTime time, int32_t time_mode) {
  ClockQuestion asked{.question = plan_.ask};
  if (plan_.ask != Question::kRead) {
    std::vector<int32_t> steps = StepsFor(plan_, time_mode);
    if (cross_) {
      std::vector<int32_t> doing;
      for (const int32_t step : steps) {
        if (CrossesHour(time.minute, plan_.ask, step) == *cross_) doing.push_back(step);
      }
      // When no step matches the draw, the full list stays, so a step is still picked.
      if (!doing.empty()) steps = std::move(doing);
    }
    random_.ReseedRandom();
    asked.step =
        steps[static_cast<size_t>(random_.RandomBelow(static_cast<int32_t>(steps.size())))];
  }
  if (plan_.am_pm) {
    // Afternoon wins for any hour that fits it, and an hour that fits neither afternoon nor
    // evening is morning. Only the remaining hours draw between morning and evening.
    if (PartFits(DayPart::kAfternoon, time.hour)) {
      asked.part = DayPart::kAfternoon;
    } else if (!PartFits(DayPart::kEvening, time.hour)) {
      asked.part = DayPart::kMorning;
    } else {
      random_.ReseedRandom();
      asked.part = random_.RandomBelow(2) == 0 ? DayPart::kMorning : DayPart::kEvening;
    }
  }
  return asked;
}

}  // namespace quorrin
