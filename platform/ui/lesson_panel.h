// The teacher's choices beside the window, where a backend shows a panel for
// them (the browser page does, under its window). They say what 作成 prints
// besides the window's sheet; where nobody sets them it prints that sheet
// alone, as the desktop windows do.
#ifndef QUORRIN_PLATFORM_UI_LESSON_PANEL_H_
#define QUORRIN_PLATFORM_UI_LESSON_PANEL_H_

#include <cstdint>
#include <functional>
#include <span>

#include "platform/display_list.h"

namespace quorrin {

enum class TimeWriting : uint8_t { kKana, kKanji, kDigits };

struct LessonChoice {
  bool draw_hands = false;  // 針をかく: clocks without hands, the times written
  bool answer_key = false;  // こたえ: the sheet's key after it, in the same print
  TimeWriting writing = TimeWriting::kKana;  // how the written times read
  friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};

const LessonChoice& CurrentLessonChoice();
void SetLessonChoice(const LessonChoice& choice);

// Told after each page a command printed, with its clocks' times in drawing
// order (none for a key), for a printer that lists them.
using PagePrintedListener = std::function<void(std::span<const ClockTime> times)>;
void SetPagePrintedListener(PagePrintedListener listener);
void ReportPagePrinted(std::span<const ClockTime> times);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_LESSON_PANEL_H_
