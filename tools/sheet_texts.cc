// Prints every text a sheet writes in its font: the time in each style for
// every time and time mode, the answer key's word, and a lesson's questions
// and answers. The browser build and the PDF pages keep just these glyphs
// of the face they embed.
#include <iostream>

#include "worksheet/answer_text.h"
#include "worksheet/class_set.h"
#include "worksheet/question_text.h"
#include "worksheet/time_text.h"

int main() {
  using quorrin::AnswerStyle;
  std::cout << quorrin::kAnswerWord << '\n';
  for (AnswerStyle style : {AnswerStyle::kKana, AnswerStyle::kKanji, AnswerStyle::kDigits}) {
    for (int32_t mode = 0; mode <= 5; ++mode) {
      for (int32_t hour = 0; hour < 12; ++hour) {
        for (int32_t minute = 0; minute < 60; ++minute) {
          std::cout << quorrin::TimeText({hour, minute}, mode, style) << '\n';
        }
      }
    }
  }
  quorrin::ForEachQuestionText([](const std::string& text) { std::cout << text << '\n'; });
  quorrin::ForEachClassSetText([](const std::string& text) { std::cout << text << '\n'; });
  return 0;
}
