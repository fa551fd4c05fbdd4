/*
 * Tests how named lesson choices are read from words into a LessonPlan and written back as words.
 * SetLessonChoice parses one name and value pair into the plan, and LessonChoiceWord renders one
 * field. LessonOptions lists every option with its kind, its allowed words and its number limits.
 * The tests check that each word round-trips unchanged, that a default plan reads back each
 * option's first or empty word, and that a refused word throws a message naming the option and
 * leaves the plan untouched.
 */
#include "worksheet/lesson_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::MessageOf;

// Every choice in every word it takes, read and written back the same.
TEST(LessonPlanTest, EveryWordOfEveryChoiceReadsBackAsItIsSpelled) {
  // An empty value for minutes or cross-hour means unset, and it must read back as empty. A comma
  // list reads back exactly as given, in its original order.
  const struct {
    const char* name;
    const char* value;
  } kChoices[] = {
      {"answers", "true"},
      {"answers", "false"},
      {"draw-hands", "true"},
      {"answer-style", "kana"},
      {"answer-style", "kanji"},
      {"answer-style", "digits"},
      {"minute-ring", "true"},
      {"hand-colours", "true"},
      {"numerals", "all"},
      {"numerals", "quarters"},
      {"numerals", "none"},
      {"hands", "both"},
      {"hands", "hour"},
      {"hands", "minute"},
      {"tricky", "0"},
      {"tricky", "35"},
      {"tricky", "100"},
      {"ask", "read"},
      {"ask", "after"},
      {"ask", "before"},
      {"ask", "until"},
      {"minutes", "10"},
      {"minutes", "5,15,45,60,90"},
      {"minutes", ""},
      {"cross-hour", "0"},
      {"cross-hour", "100"},
      {"cross-hour", ""},
      {"am-pm", "true"},
  };
  // Each case starts from a fresh plan, so a failure points at that single choice.
  for (const auto& c : kChoices) {
    LessonPlan plan;
    SetLessonChoice(plan, c.name, c.value);
    EXPECT_EQ(LessonChoiceWord(plan, c.name), c.value) << c.name;
  }
  // And each is its own field.
  LessonPlan plan;
  // Five choices on one plan must land in five separate fields. Comparing the whole plan catches a
  // setter that also overwrites a neighbouring field.
  SetLessonChoice(plan, "hands", "minute");
  SetLessonChoice(plan, "numerals", "quarters");
  SetLessonChoice(plan, "answer-style", "kanji");
  SetLessonChoice(plan, "tricky", "40");
  SetLessonChoice(plan, "minute-ring", "true");
  EXPECT_EQ(plan, (LessonPlan{.answer_style = AnswerStyle::kKanji,
                              .face = {.minute_ring = true,
                                       .numerals = NumeralSet::kQuarters,
                                       .hands = HandSet::kMinute},
                              .tricky = 40}));
}

// The expected word depends on the option's kind: false for a switch, the first allowed word for a
// word choice, empty for a list, and for a number either empty when it can be unset or its minimum
// written as digits.
TEST(LessonPlanTest, TheDefaultsAreTheWindowsSheetAndTheFirstWords) {
  const LessonPlan plan;
  for (const LessonOption& option : LessonOptions()) {
    const std::string word = LessonChoiceWord(plan, option.name);
    switch (option.kind) {
      case LessonOption::Kind::kSwitch:
        EXPECT_EQ(word, "false") << option.name;
        break;
      case LessonOption::Kind::kWord:
        EXPECT_EQ(word, option.words.front()) << option.name;
        break;
      case LessonOption::Kind::kNumber:
        EXPECT_EQ(word, option.unset ? "" : std::to_string(option.minimum)) << option.name;
        break;
      case LessonOption::Kind::kList:
        EXPECT_EQ(word, "") << option.name;
        break;
    }
  }
  // A default plan writes no text. Turning on only the minute ring is enough to make it write
  // text.
  EXPECT_FALSE(LessonWritesText(plan));
  EXPECT_TRUE(LessonWritesText({.face = {.minute_ring = true}}));
}

// Messages follow the form "--name: expected …, not 'value'". Words are case-sensitive, numbers
// must be bare digits within range, and minute lists allow 1 to 719 with no spaces or empty items.
// An unknown name gets a different message.
TEST(LessonPlanTest, AWrongWordNamesTheOptionAndWhatItTakes) {
  const struct {
    const char* name;
    const char* value;
    const char* message;
  } kCases[] = {
      {"numerals", "some", "--numerals: expected all, quarters or none, not 'some'"},
      {"answer-style", "Kana", "--answer-style: expected kana, kanji or digits, not 'Kana'"},
      {"hands", "", "--hands: expected both, hour or minute, not ''"},
      {"tricky", "101", "--tricky: expected a whole number from 0 to 100, not '101'"},
      {"tricky", "-1", "--tricky: expected a whole number from 0 to 100, not '-1'"},
      {"tricky", "5%", "--tricky: expected a whole number from 0 to 100, not '5%'"},
      {"answers", "yes", "--answers: expected false or true, not 'yes'"},
      {"ask", "during", "--ask: expected read, after, before or until, not 'during'"},
      {"minutes", "10,,20",
       "--minutes: expected whole numbers from 1 to 719 between commas, not '10,,20'"},
      {"minutes", "0", "--minutes: expected whole numbers from 1 to 719 between commas, not '0'"},
      {"minutes", "720",
       "--minutes: expected whole numbers from 1 to 719 between commas, not '720'"},
      {"minutes", "10, 20",
       "--minutes: expected whole numbers from 1 to 719 between commas, not '10, 20'"},
      {"cross-hour", "50%", "--cross-hour: expected a whole number from 0 to 100, not '50%'"},
      {"colours", "true", "no lesson choice is called 'colours'"},
  };
  for (const auto& c : kCases) {
    LessonPlan plan;
    // MessageOf runs the call and returns the text of the error it throws.
    EXPECT_EQ(MessageOf([&] { SetLessonChoice(plan, c.name, c.value); }), c.message);
    // A refused word must leave every field at its default, so parsing may not write part of a
    // value before it fails.
    EXPECT_EQ(plan, LessonPlan{}) << "a refused word changed the plan";
  }
}

}  // namespace
}  // namespace quorrin
