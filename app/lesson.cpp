#include "app/lesson.h"

#include "platform/ui/lesson_panel.h"
#include "worksheet/lesson_sheets.h"

namespace quorrin {

LessonPlan ChosenLessonPlan() {
  LessonPlan plan;
  for (const LessonChoice& choice : CurrentLessonChoices()) {
    SetLessonChoice(plan, choice.name, choice.value);
  }
  return plan;
}

void PrintChosenLesson(Printer& printer, const WorksheetSettings& settings,
                       const SheetPictures& pictures, ProblemTimes& times) {
  PrintLesson(printer, settings, pictures, times, ChosenLessonPlan());
}

}  // namespace quorrin
