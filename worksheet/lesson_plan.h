// Every choice of a lesson, and the words they are spelled with: the sheet
// tool's options and the page's panel name each choice, and each of its
// values, with the words of LessonOptions(), so a choice reads the same in
// a shell, in the page and in its script.
#ifndef QUORRIN_WORKSHEET_LESSON_PLAN_H_
#define QUORRIN_WORKSHEET_LESSON_PLAN_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/time_question.h"
#include "worksheet/time_text.h"

namespace quorrin {

enum class NumeralSet { kAll, kQuarters, kNone };  // which of 1 to 12 the dial shows
enum class HandSet { kBoth, kHour, kMinute };      // which hands the clocks show

// How the clocks are drawn. The defaults are the window's clock.
struct ClockFace {
  bool minute_ring = false;   // 5, 10, ..., 55 outside the rim, the clock shrunk to make room
  bool hand_colours = false;  // the hour hand red, the minute hand blue
  NumeralSet numerals = NumeralSet::kAll;
  HandSet hands = HandSet::kBoth;
  friend bool operator==(const ClockFace&, const ClockFace&) = default;
};

// What a lesson prints for one request. The defaults print the window's
// sheet alone.
struct LessonPlan {
  bool answers = false;     // the sheet's answer key after it, a job of its own
  bool draw_hands = false;  // the draw-the-hands sheet instead of the window's
  AnswerStyle answer_style = AnswerStyle::kKana;  // how written times read
  ClockFace face;
  int32_t tricky = 0;                 // percent of the clocks drawn from the times children misread
  Question ask = Question::kRead;     // what each clock asks beyond its time
  std::vector<int32_t> minutes;       // the steps asked for; empty: the time mode's
  std::optional<int32_t> cross_hour;  // percent of the items across an hour; none: chance
  bool am_pm = false;                 // each clock in a part of the day, 午前 or 午後
  friend bool operator==(const LessonPlan&, const LessonPlan&) = default;
};

// Whether a sheet of the plan writes text anywhere: times, the answer word,
// the minute ring or a question.
bool LessonWritesText(const LessonPlan& plan);

// Whether each clock carries a question or a part of the day, beyond the
// window's clock.
bool LessonAsks(const LessonPlan& plan);

// Why the plan cannot be printed, or "" when it can: the minutes until a
// later time have no hands for a draw-the-hands sheet to draw.
std::string LessonConflict(const LessonPlan& plan);

// One choice as the tool's option (without its "--") and the panel's
// control (after "quorrin-") name it.
struct LessonOption {
  enum class Kind {
    kSwitch,  // on or off: the tool's option alone; "true" or "false" elsewhere
    kWord,    // one of `words`, the first the default
    kNumber,  // a whole number from `minimum` to `maximum`; with `unset`, "" too
    kList,    // whole numbers from `minimum` to `maximum`, "10,20,30"; "" for the default
  };
  std::string_view name;
  Kind kind = Kind::kSwitch;
  std::span<const std::string_view> words;
  int32_t minimum = 0;
  int32_t maximum = 0;
  bool unset = false;  // a number that may be left out ("")
};

std::span<const LessonOption> LessonOptions();

// Null for a name that is no lesson's choice.
const LessonOption* FindLessonOption(std::string_view name);

// Sets the named choice from its value's word: "true" or "false" for a
// switch. Throws Error, its message naming the option and what it takes
// ("--numerals: expected all, quarters or none, not 'some'"), for an
// unknown name or value.
void SetLessonChoice(LessonPlan& plan, std::string_view name, std::string_view value);

// The value of the named choice as the plan holds it, in the words that
// SetLessonChoice reads; "" for an unknown name.
std::string LessonChoiceWord(const LessonPlan& plan, std::string_view name);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_LESSON_PLAN_H_
