/*
 * Parses and prints a lesson's choices by name, using the option table that describes each one.
 * SetLessonChoice looks the name up in that table and reads the value with the parser its kind
 * needs. A switch or a word is matched by position in a word list, and a number or a list is
 * parsed with std::from_chars and checked against the option's range. Any bad value ends in
 * Refuse, which throws an Error naming the option and what it accepts. LessonChoiceWord turns each
 * field back into the words SetLessonChoice reads, so a plan's choices can be written out and set
 * again.
 */
#include "worksheet/lesson_plan.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/errors.h"

namespace quorrin {
namespace {

using Kind = LessonOption::Kind;

// Each list is in its enum's order. SetLessonChoice casts a word's index straight to AnswerStyle,
// NumeralSet, HandSet or Question, and LessonChoiceWord indexes these lists by the enum's value,
// so reordering a list without its enum swaps the meanings.
constexpr std::array<std::string_view, 3> kAnswerStyles = {"kana", "kanji", "digits"};
constexpr std::array<std::string_view, 3> kNumeralSets = {"all", "quarters", "none"};
constexpr std::array<std::string_view, 3> kHandSets = {"both", "hour", "minute"};
// Index 0 is "false" and index 1 is "true", so a switch is on exactly when WordIndex returns 1.
constexpr std::array<std::string_view, 2> kSwitchWords = {"false", "true"};
constexpr std::array<std::string_view, 4> kQuestions = {"read", "after", "before", "until"};

// Options given no kind are switches. Only "cross-hour" has unset, and its empty value clears the
// field; "minutes" also takes an empty value, which means the default list.
constexpr LessonOption kOptions[] = {
    {.name = "answers"},
    {.name = "draw-hands"},
    {.name = "answer-style", .kind = Kind::kWord, .words = kAnswerStyles},
    {.name = "minute-ring"},
    {.name = "hand-colours"},
    {.name = "numerals", .kind = Kind::kWord, .words = kNumeralSets},
    {.name = "hands", .kind = Kind::kWord, .words = kHandSets},
    {.name = "tricky", .kind = Kind::kNumber, .minimum = 0, .maximum = 100},
    {.name = "ask", .kind = Kind::kWord, .words = kQuestions},
    {.name = "minutes", .kind = Kind::kList, .minimum = 1, .maximum = kLongestStep},
    {.name = "cross-hour", .kind = Kind::kNumber, .minimum = 0, .maximum = 100, .unset = true},
    {.name = "am-pm"},
};

// "kana, kanji or digits".
std::string Alternatives(std::span<const std::string_view> words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    // With three words the separators are ", " before the second and " or " before the third. Two
    // words give "a or b", and a single word stands alone.
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

// Builds the message from the option's kind, so a switch lists "false or true", and then always
// throws. Being noreturn lets WordIndex end without a return.
[[noreturn]] void Refuse(const LessonOption& option, std::string_view value) {
  std::string expected;
  switch (option.kind) {
    case Kind::kSwitch:
      expected = Alternatives(kSwitchWords);
      break;
    case Kind::kWord:
      expected = Alternatives(option.words);
      break;
    case Kind::kNumber:
      expected = "a whole number from " + std::to_string(option.minimum) + " to " +
                 std::to_string(option.maximum);
      break;
    case Kind::kList:
      expected = "whole numbers from " + std::to_string(option.minimum) + " to " +
                 std::to_string(option.maximum) + " between commas";
      break;
  }
  throw Error("--" + std::string(option.name) + ": expected " + expected + ", not '" +
              std::string(value) + "'");
}

// The index of `value` among the option's words.
size_t WordIndex(const LessonOption& option, std::span<const std::string_view> words,
                 std::string_view value) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == value) return i;
  }
  Refuse(option, value);
}

int32_t Number(const LessonOption& option, std::string_view value) {
  int32_t number = 0;
  const char* end = value.data() + value.size();
  // std::from_chars skips no spaces and takes no plus sign. So " 5" and "+5" fail, as do "5x"
  // (stop falls short of end), "" and values too big for int32_t (a nonzero ec). A value such as
  // "101" parses but is refused by the range on tricky.
  const auto [stop, ec] = std::from_chars(value.data(), end, number);
  if (value.empty() || ec != std::errc() || stop != end || number < option.minimum ||
      number > option.maximum) {
    Refuse(option, value);
  }
  return number;
}

// "10,20,30": at least one number, no blanks, no empty place.
std::vector<int32_t> NumberList(const LessonOption& option, std::string_view value) {
  std::vector<int32_t> numbers;
  size_t start = 0;
  while (true) {
    const size_t comma = value.find(',', start);
    // When no comma is left, comma - start is huge and substr takes the rest of the value. An
    // empty item, as in "10,,20" or the trailing comma of "10,", is refused, and the message
    // quotes the whole list rather than the bad item.
    const std::string_view item = value.substr(start, comma - start);
    int32_t number = 0;
    const char* end = item.data() + item.size();
    const auto [stop, ec] = std::from_chars(item.data(), end, number);
    if (item.empty() || ec != std::errc() || stop != end || number < option.minimum ||
        number > option.maximum) {
      Refuse(option, value);
    }
    numbers.push_back(number);
    if (comma == std::string_view::npos) return numbers;
    start = comma + 1;
  }
}

}  // namespace

bool LessonWritesText(const LessonPlan& plan) {
  return plan.answers || plan.draw_hands || plan.face.minute_ring || LessonAsks(plan);
}

bool LessonAsks(const LessonPlan& plan) { return plan.ask != Question::kRead || plan.am_pm; }

std::string LessonConflict(const LessonPlan& plan) {
  // PrintLesson checks this before any page is printed.
  if (plan.draw_hands && plan.ask == Question::kUntil) {
    return "--ask until asks for minutes, which have no hands to draw (--draw-hands)";
  }
  return "";
}

std::span<const LessonOption> LessonOptions() { return kOptions; }

const LessonOption* FindLessonOption(std::string_view name) {
  for (const LessonOption& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

void SetLessonChoice(LessonPlan& plan, std::string_view name, std::string_view value) {
  const LessonOption* option = FindLessonOption(name);
  if (option == nullptr) throw Error("no lesson choice is called '" + std::string(name) + "'");
  // A lambda, so the value is read as "true" or "false" only for the switch names below.
  const auto on = [&] { return WordIndex(*option, kSwitchWords, value) == 1; };
  if (name == "answers") {
    plan.answers = on();
  } else if (name == "draw-hands") {
    plan.draw_hands = on();
  } else if (name == "minute-ring") {
    plan.face.minute_ring = on();
  } else if (name == "hand-colours") {
    plan.face.hand_colours = on();
  } else if (name == "answer-style") {
    plan.answer_style = static_cast<AnswerStyle>(WordIndex(*option, option->words, value));
  } else if (name == "numerals") {
    plan.face.numerals = static_cast<NumeralSet>(WordIndex(*option, option->words, value));
  } else if (name == "hands") {
    plan.face.hands = static_cast<HandSet>(WordIndex(*option, option->words, value));
  } else if (name == "ask") {
    plan.ask = static_cast<Question>(WordIndex(*option, option->words, value));
  } else if (name == "minutes") {
    // An empty value restores the default: no listed steps here, and no cross-hour percent below.
    plan.minutes = value.empty() ? std::vector<int32_t>{} : NumberList(*option, value);
  } else if (name == "cross-hour") {
    plan.cross_hour = value.empty() ? std::nullopt : std::optional<int32_t>(Number(*option, value));
  } else if (name == "am-pm") {
    plan.am_pm = on();
  } else {
    plan.tricky = Number(*option, value);
  }
}

std::string LessonChoiceWord(const LessonPlan& plan, std::string_view name) {
  const auto word = [](bool on) { return std::string(kSwitchWords[on ? 1 : 0]); };
  if (name == "answers") return word(plan.answers);
  if (name == "draw-hands") return word(plan.draw_hands);
  if (name == "minute-ring") return word(plan.face.minute_ring);
  if (name == "hand-colours") return word(plan.face.hand_colours);
  if (name == "answer-style")
    return std::string(kAnswerStyles[static_cast<size_t>(plan.answer_style)]);
  if (name == "numerals") return std::string(kNumeralSets[static_cast<size_t>(plan.face.numerals)]);
  if (name == "hands") return std::string(kHandSets[static_cast<size_t>(plan.face.hands)]);
  if (name == "tricky") return std::to_string(plan.tricky);
  if (name == "ask") return std::string(kQuestions[static_cast<size_t>(plan.ask)]);
  if (name == "minutes") {
    // Joined with commas and no spaces, which is the form NumberList reads. An empty list gives
    // "", which SetLessonChoice reads back as an empty list.
    std::string list;
    for (const int32_t step : plan.minutes) {
      if (!list.empty()) list += ',';
      list += std::to_string(step);
    }
    return list;
  }
  if (name == "cross-hour") return plan.cross_hour ? std::to_string(*plan.cross_hour) : "";
  if (name == "am-pm") return word(plan.am_pm);
  return "";
}

}  // namespace quorrin
