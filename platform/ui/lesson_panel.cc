#include "platform/ui/lesson_panel.h"

#include <utility>

namespace quorrin {
namespace {

LessonChoice& Choice() {
  static LessonChoice choice;
  return choice;
}

PagePrintedListener& Listener() {
  static auto* const listener = new PagePrintedListener();
  return *listener;
}

}  // namespace

const LessonChoice& CurrentLessonChoice() { return Choice(); }

void SetLessonChoice(const LessonChoice& choice) { Choice() = choice; }

void SetPagePrintedListener(PagePrintedListener listener) { Listener() = std::move(listener); }

void ReportPagePrinted(std::span<const ClockTime> times) {
  if (Listener()) Listener()(times);
}

}  // namespace quorrin
