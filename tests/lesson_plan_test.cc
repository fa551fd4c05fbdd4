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
  const struct {
    const char* name;
    const char* value;
  } kChoices[] = {
      {"answers", "true"},      {"answers", "false"},      {"draw-hands", "true"},
      {"answer-style", "kana"}, {"answer-style", "kanji"}, {"answer-style", "digits"},
      {"minute-ring", "true"},  {"hand-colours", "true"},  {"numerals", "all"},
      {"numerals", "quarters"}, {"numerals", "none"},      {"hands", "both"},
      {"hands", "hour"},        {"hands", "minute"},       {"tricky", "0"},
      {"tricky", "35"},         {"tricky", "100"},
  };
  for (const auto& c : kChoices) {
    LessonPlan plan;
    SetLessonChoice(plan, c.name, c.value);
    EXPECT_EQ(LessonChoiceWord(plan, c.name), c.value) << c.name;
  }
  // And each is its own field.
  LessonPlan plan;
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
        EXPECT_EQ(word, std::to_string(option.minimum)) << option.name;
        break;
    }
  }
  EXPECT_FALSE(LessonWritesText(plan));
  EXPECT_TRUE(LessonWritesText({.face = {.minute_ring = true}}));
}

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
      {"colours", "true", "no lesson choice is called 'colours'"},
  };
  for (const auto& c : kCases) {
    LessonPlan plan;
    EXPECT_EQ(MessageOf([&] { SetLessonChoice(plan, c.name, c.value); }), c.message);
    EXPECT_EQ(plan, LessonPlan{}) << "a refused word changed the plan";
  }
}

}  // namespace
}  // namespace quorrin
