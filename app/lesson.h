// What 作成 prints: the window's sheet, or what the teacher's choices beside
// the window ask for instead (platform/ui/lesson_panel.h).
#ifndef QUORRIN_APP_LESSON_H_
#define QUORRIN_APP_LESSON_H_

#include "platform/printer.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// The plan the current choices spell. Throws Error, naming the choice, for
// a name or a word that no lesson has.
LessonPlan ChosenLessonPlan();

// Prints the lesson the current choices plan, with the sheet tool's rules
// (PrintLesson). Fails as PrintWorksheet does, and as ChosenLessonPlan does
// before anything is printed. With a class chosen it prints the class set
// instead, every sheet then every key, as the sheet tool's --class does;
// with a key's code, that sheet and its key again, on the paper the code
// names.
void PrintChosenLesson(Printer& printer, const WorksheetSettings& settings,
                       const SheetPictures& pictures, ProblemTimes& times);

}  // namespace quorrin

#endif  // QUORRIN_APP_LESSON_H_
