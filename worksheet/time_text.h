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

// A time of the day, hour 0 to 23, with its part of the day first and its
// hour on the twelve-hour count, which starts from 0 at noon as at midnight
// (正午 is 午後0時): "ごぜん 7じ30ぷん", "ごご 0じ", "午前7時30分", "午後0時";
// digits take the kanji words, "午前7:30". No hour above 11 is written,
// nor 60 minutes.
std::string DayTimeText(int32_t hour, int32_t minute, int32_t time_mode, AnswerStyle style);

// A length of time in minutes, from 1: "20ぷん", "1じかん", "1じかん20ぷん";
// "20分", "1時間20分" (and so with digits).
std::string DurationText(int32_t minutes, AnswerStyle style);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_TIME_TEXT_H_
