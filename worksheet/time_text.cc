#include "worksheet/time_text.h"

#include <string_view>

namespace quorrin {
namespace {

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

}  // namespace

std::string TimeText(ProblemTime time, int32_t time_mode, AnswerStyle style) {
  const std::string hour = std::to_string(time.hour == 0 ? 12 : time.hour);
  const std::string minute = std::to_string(time.minute);
  if (style == AnswerStyle::kDigits) {
    return hour + (time.minute < 10 ? ":0" : ":") + minute;
  }
  const bool kana = style == AnswerStyle::kKana;
  const std::string hours = hour + (kana ? "じ" : "時");
  if (time.minute == 0) return hours;
  if (time.minute == 30 && (time_mode == 1 || time_mode == 2))
    return hours + (kana ? "はん" : "半");
  return hours + minute + std::string(kana ? MinuteCounter(time.minute) : "分");
}

}  // namespace quorrin
