// A clock's question and its answer as they are written on the sheet, in
// the words the textbooks use: 「20ぷん あとは」, 「20ぷん まえは」,
// 「10じ までは なんぷん」 in kana; 「20分後は」, 「20分前は」,
// 「10時までは何分」 in kanji and with digits.
#ifndef QUORRIN_WORKSHEET_QUESTION_TEXT_H_
#define QUORRIN_WORKSHEET_QUESTION_TEXT_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/problem_time.h"
#include "worksheet/time_question.h"
#include "worksheet/time_text.h"

namespace quorrin {

// The question's words, in reading order. A line may break after any of
// them; kana words stand apart with a blank between them, kanji ones run
// on.
struct QuestionWords {
  std::vector<std::string> words;  // none when the clock is only read
  bool spaced = true;
};
// With `from_start`, as a draw-the-hands sheet asks it, the time after or
// before starts with the clock's own time: 「9じ40ぷんの 20ぷん あとは」.
QuestionWords QuestionText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                           AnswerStyle style, bool from_start = false);

// The words joined as one line would write them.
std::string JoinWords(const QuestionWords& words, size_t first, size_t end);

// A time as a clock of the question writes it: with its part of the day
// where it has one (DayTimeText), else as TimeText.
std::string AskedTimeText(DayTime time, const ClockQuestion& question, int32_t time_mode,
                          AnswerStyle style);

// What the key writes between the brackets: the time asked for, or for
// until the minutes (DurationText); for reading, the clock's own time.
std::string AnswerText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                       AnswerStyle style);

// The clock's own time, with its part of the day where it has one: what a
// draw-the-hands sheet writes for the child to start from.
std::string StartText(ProblemTime time, const ClockQuestion& question, int32_t time_mode,
                      AnswerStyle style);

// Every text a question sheet can write, for the faces cut to the glyphs a
// sheet needs.
void ForEachQuestionText(const std::function<void(const std::string&)>& take);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_QUESTION_TEXT_H_
