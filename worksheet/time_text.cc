/*
 * Writes times and lengths of time in kana, kanji or ASCII digits: ClockText builds the hour and
 * minutes for both the face's time and the day's time, and MinuteCounter picks the minute word
 * from the number's last digit.
 */
#include "worksheet/time_text.h"

#include <string_view>

namespace quorrin {
namespace {

// The last digit decides: 15 and 25 end in 5 and take ふん, while 10 and 20 take ぷん.
std::string_view MinuteCounter(int32_t minute) {
  switch (minute % 10) {
    case 2:
    case 5:
    case 7:
    case 9:
      return "ふん";
    default:
      return "ぷん";
  }
}

// `hour` as it is written, 0 to 12.
std::string ClockText(int32_t hour, int32_t minute_value, int32_t time_mode, AnswerStyle style) {
  const std::string hours_figure = std::to_string(hour);
  const std::string minute = std::to_string(minute_value);
  if (style == AnswerStyle::kDigits) {
    return hours_figure + (minute_value < 10 ? ":0" : ":") + minute;
  }
  const bool kana = style == AnswerStyle::kKana;
  const std::string hours = hours_figure + (kana ? "じ" : "時");
  if (minute_value == 0) return hours;
  if (minute_value == 30 && (time_mode == 1 || time_mode == 2))
    return hours + (kana ? "はん" : "半");
  return hours + minute + std::string(kana ? MinuteCounter(minute_value) : "分");
}

}  // namespace

std::string TimeText(ProblemTime time, int32_t time_mode, AnswerStyle style) {
  // Face hour 0 is written as 12.
  return ClockText(time.hour == 0 ? 12 : time.hour, time.minute, time_mode, style);
}

std::string DayTimeText(int32_t hour, int32_t minute, int32_t time_mode, AnswerStyle style) {
  const bool afternoon = hour >= 12;
  // Here hour % 12 makes both 12 and 0 into 0, so noon is ごご 0じ and 19:30 is ごご 7じ30ぷん.
  const std::string clock = ClockText(hour % 12, minute, time_mode, style);
  if (style == AnswerStyle::kKana) return (afternoon ? "ごご " : "ごぜん ") + clock;
  return (afternoon ? "午後" : "午前") + clock;
}

std::string DurationText(int32_t minutes, AnswerStyle style) {
  const bool kana = style == AnswerStyle::kKana;
  const int32_t hours = minutes / 60;
  const int32_t rest = minutes % 60;
  std::string text;
  if (hours > 0) text = std::to_string(hours) + (kana ? "じかん" : "時間");
  // Whole hours write no minutes, but a length under an hour still writes its minutes, so 20 gives
  // 20ぷん.
  if (rest > 0 || hours == 0) {
    text += std::to_string(rest) + std::string(kana ? MinuteCounter(rest) : "分");
  }
  return text;
}

}  // namespace quorrin
