#include "app/lesson.h"

#include <vector>

#include "platform/ui/lesson_panel.h"
#include "worksheet/lesson_sheets.h"

namespace quorrin {
namespace {

AnswerStyle StyleOf(TimeWriting writing) {
  switch (writing) {
    case TimeWriting::kKanji:
      return AnswerStyle::kKanji;
    case TimeWriting::kDigits:
      return AnswerStyle::kDigits;
    case TimeWriting::kKana:
      break;
  }
  return AnswerStyle::kKana;
}

}  // namespace

void PrintChosenLesson(Printer& printer, const WorksheetSettings& settings,
                       const SheetPictures& pictures, ProblemTimes& times) {
  const LessonChoice& choice = CurrentLessonChoice();
  const LessonPlan plan{.draw_hands = choice.draw_hands,
                        .answer_key = choice.answer_key,
                        .style = StyleOf(choice.writing)};
  PrintLesson(printer, settings, pictures, times, plan,
              [](const std::vector<ProblemTime>& shown, LessonPage page) {
                std::vector<ClockTime> listed;
                // A key shows its sheet's times again: they are listed once.
                if (page == LessonPage::kSheet) {
                  listed.reserve(shown.size());
                  for (const ProblemTime& time : shown) listed.push_back({time.hour, time.minute});
                }
                ReportPagePrinted(listed);
              });
}

}  // namespace quorrin
