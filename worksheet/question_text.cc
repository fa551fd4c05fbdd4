/*
 * Builds the words a clock's question is written in, and the text its key writes, in three answer
 * styles. QuestionText returns a list of words that a layout can break into lines and JoinWords
 * rejoins, with a blank between words only in kana. Every time in it, and in AnswerText and
 * StartText, comes from AskedTimeText, so a question and its answer write a time alike.
 * ForEachQuestionText walks the fixed words, the durations and the day times for a caller that
 * gathers the texts a sheet can use.
 */
#include "worksheet/question_text.h"

namespace quorrin {
namespace {

bool Kana(AnswerStyle style) { return style == AnswerStyle::kKana; }

std::string_view AfterWord(AnswerStyle style) { return Kana(style) ? "あとは" : "後は"; }
std::string_view BeforeWord(AnswerStyle style) { return Kana(style) ? "まえは" : "前は"; }
constexpr std::string_view kUntilWord = "までは";  // the same in every style
std::string_view HowManyMinutes(AnswerStyle style) { return Kana(style) ? "なんぷん" : "何分"; }

}  // namespace

std::string AskedTimeText(DayTime time, const ClockQuestion& question, int32_t time_mode,
                          AnswerStyle style) {
  if (question.part) return DayTimeText(time.hour, time.minute, time_mode, style);
  return TimeText({time.hour, time.minute}, time_mode, style);
}

namespace {

// "ごご 3じ" is two words in kana, so that a line may break between them.
void AddTime(const std::string& time, QuestionWords& text) {
  // Only the first blank splits the time: "ごご 3じ" becomes "ごご" and "3じ". A time with no blank
  // stays one word, and any later blank stays inside the second word.
  const size_t blank = time.find(' ');
  if (blank == std::string::npos) {
    text.words.push_back(time);
  } else {
    text.words.push_back(time.substr(0, blank));
    text.words.push_back(time.substr(blank + 1));
  }
}

}  // namespace

QuestionWords QuestionText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                           AnswerStyle style, bool from_start) {
  // Kana words stand apart with a blank, while kanji and digit ones run on, which is how JoinWords
  // will write them.
  QuestionWords text{.spaced = Kana(style)};
  switch (question.question) {
    case Question::kRead:
      break;
    case Question::kAfter:
    case Question::kBefore:
      // The "の" is added to the time before it is split, so it ends the time's last word
      // ("9じ40ぷんの") rather than standing as a word of its own.
      if (from_start) AddTime(StartText(time, question, time_mode, style) + "の", text);
      text.words.push_back(DurationText(question.step, style));
      text.words.emplace_back(question.question == Question::kAfter ? AfterWord(style)
                                                                    : BeforeWord(style));
      break;
    case Question::kUntil: {
      // This writes the time asked for, not the clock's own, and with a part of the day it may
      // take two words.
      AddTime(AskedTimeText(AskedTime(time, question), question, time_mode, style), text);
      text.words.emplace_back(kUntilWord);
      text.words.emplace_back(HowManyMinutes(style));
      break;
    }
  }
  return text;
}

std::string JoinWords(const QuestionWords& words, size_t first, size_t end) {
  std::string line;
  for (size_t i = first; i < end; ++i) {
    // A blank goes only between words on one line, never before the first, so joining words 1 to 3
    // gives exactly two blanks when spaced.
    if (i > first && words.spaced) line += ' ';
    line += words.words[i];
  }
  return line;
}

std::string AnswerText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                       AnswerStyle style) {
  // For until, the answer is the step's minutes; for every other question it is the time AskedTime
  // gives.
  if (question.question == Question::kUntil) return DurationText(question.step, style);
  return AskedTimeText(AskedTime(time, question), question, time_mode, style);
}

std::string StartText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                      AnswerStyle style) {
  return AskedTimeText(StartTime(time, question), question, time_mode, style);
}

void ForEachQuestionText(const std::function<void(const std::string&)>& take) {
  for (AnswerStyle style : {AnswerStyle::kKana, AnswerStyle::kKanji, AnswerStyle::kDigits}) {
    take(std::string(AfterWord(style)));
    take(std::string(BeforeWord(style)));
    take(std::string(kUntilWord));
    take("の");
    take(std::string(HowManyMinutes(style)));
    for (int32_t minutes = 1; minutes <= kLongestStep; ++minutes) {
      take(DurationText(minutes, style));
    }
    // Each style writes modes 0 to 5 over all 24 × 60 times, which is 1440 texts per mode.
    for (int32_t mode = 0; mode <= 5; ++mode) {
      for (int32_t hour = 0; hour < 24; ++hour) {
        for (int32_t minute = 0; minute < 60; ++minute) {
          take(DayTimeText(hour, minute, mode, style));
        }
      }
    }
  }
}

}  // namespace quorrin
