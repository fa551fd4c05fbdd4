// What 作成 prints: the window's sheet, or what the teacher's choices beside
// the window ask for instead (platform/ui/lesson_panel.h).
#ifndef QUORRIN_APP_LESSON_H_
#define QUORRIN_APP_LESSON_H_

#include "platform/printer.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// Prints the lesson the current choice plans, with the sheet tool's rules
// (PrintLesson), and reports each page's times to the listener. Fails as
// PrintWorksheet does.
void PrintChosenLesson(Printer& printer, const WorksheetSettings& settings,
                       const SheetPictures& pictures, ProblemTimes& times);

}  // namespace quorrin

#endif  // QUORRIN_APP_LESSON_H_
