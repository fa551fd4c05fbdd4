// The pages of a lesson beside the window's sheet: the draw-the-hands
// sheet, where the child reads the written time and draws the hands, the
// answer key of either kind of sheet, and the lesson that prints them as a
// plan asks.
#ifndef QUORRIN_WORKSHEET_LESSON_SHEETS_H_
#define QUORRIN_WORKSHEET_LESSON_SHEETS_H_

#include <span>
#include <vector>

#include "platform/printer.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/sheet_page.h"
#include "worksheet/time_question.h"
#include "worksheet/time_text.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// As PrintWorksheet, times chosen the same way, but each clock is drawn
// without its hands and with its time written between its brackets. With a
// face whose hands are one of the two, that one is the child's to draw and
// the other is drawn.
std::vector<ProblemTime> PrintDrawHandsSheet(Printer& printer, const WorksheetSettings& settings,
                                             const SheetPictures& pictures, ProblemTimes& times,
                                             AnswerStyle style, const ClockFace& face = {});

// The answer key of the sheet just printed with these settings, whose
// clocks showed `shown`: the same clocks with the face's hands, each time
// written whole between its brackets and "こたえ" in the name space. It
// chooses no time, so it reads no seed and leaves the recent times alone,
// and its calls are the sheet's, so it leaves the pen and brush as the
// sheet did. Fails like PrintWorksheet, and with Error when `shown` holds
// fewer times than the grid has clocks.
void PrintAnswerKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    AnswerStyle style, const ClockFace& face = {},
                    const NameSpaceText& name_space = {});

// The two halves of PrintLesson, for a class set, which prints every
// child's sheet before the first key: the plan's sheet, the printer told
// its times, and the plan's key of a sheet that showed `shown`, whatever
// plan.answers says. Either writes `name_space` in its name header.
//
// A plan that asks a question of each clock, or sets it in a part of the
// day (LessonAsks), draws each clock's question after its time; the sheet
// keeps them in `asked`, and its key must be given them, or it fails with
// Error before any job opens.
std::vector<ProblemTime> PrintLessonSheet(Printer& printer, const WorksheetSettings& settings,
                                          const SheetPictures& pictures, ProblemTimes& times,
                                          const LessonPlan& plan,
                                          const NameSpaceText& name_space = {},
                                          std::vector<ClockQuestion>* asked = nullptr);
void PrintLessonKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    const LessonPlan& plan, const NameSpaceText& name_space = {},
                    std::span<const ClockQuestion> asked = {});

// The plan's sheet (the window's, with its face and share of tricky times,
// or the draw-the-hands sheet), then its key if asked, a job of its own.
// After each page that succeeded the printer is told its times
// (Printer::PagePrinted); a key lists none, its times being its sheet's.
// Fails as the pages do; the key is only tried once its sheet has
// succeeded, and a failed key leaves the sheet printed. Gives back the
// sheet's times.
std::vector<ProblemTime> PrintLesson(Printer& printer, const WorksheetSettings& settings,
                                     const SheetPictures& pictures, ProblemTimes& times,
                                     const LessonPlan& plan);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_LESSON_SHEETS_H_
