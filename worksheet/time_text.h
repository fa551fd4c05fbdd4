// A problem time written out the way Japanese first-grade sheets write it,
// for the answer keys and the draw-the-hands sheets of the sheet tool.
#ifndef QUORRIN_WORKSHEET_TIME_TEXT_H_
#define QUORRIN_WORKSHEET_TIME_TEXT_H_

#include <cstdint>
#include <string>

#include "worksheet/problem_time.h"

namespace quorrin {

enum class AnswerStyle {
  kKana,    // 3じ, 3じはん, 3じ20ぷん, 3じ15ふん
  kKanji,   // 3時, 3時半, 3時20分
  kDigits,  // 3:00, 3:30, 3:20
};

// Twelve o'clock is 12. Half past is "はん" (kana) or "半" (kanji) only on
// sheets of whole and half hours, time modes 1 and 2, where a child has
// learnt the word before the minutes; elsewhere it is 30 minutes like any
// other. Minutes take ぷん or ふん as the number is read aloud: ぷん after
// 1, 3, 4, 6 and 8 and after the tens (じゅっぷん, にじゅっぷん), ふん after
// 2, 5, 7 and 9. Digits are ASCII.
std::string TimeText(ProblemTime time, int32_t time_mode, AnswerStyle style);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_TIME_TEXT_H_
