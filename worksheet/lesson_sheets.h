// The sheet tool's pages beside the window's sheet, for the rest of a
// lesson: the draw-the-hands sheet, where the child reads the written time
// and draws the hands, and the answer key of either kind of sheet.
#ifndef QUORRIN_WORKSHEET_LESSON_SHEETS_H_
#define QUORRIN_WORKSHEET_LESSON_SHEETS_H_

#include <functional>
#include <span>
#include <vector>

#include "platform/printer.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/time_text.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// As PrintWorksheet, times chosen the same way, but each clock is drawn
// without its hands and with its time written between its brackets.
std::vector<ProblemTime> PrintDrawHandsSheet(Printer& printer, const WorksheetSettings& settings,
                                             const SheetPictures& pictures, ProblemTimes& times,
                                             AnswerStyle style);

// The answer key of the sheet just printed with these settings, whose
// clocks showed `shown`: the same clocks with their hands, each time written
// between its brackets and "こたえ" in the name space. It chooses no time,
// so it reads no seed and leaves the recent times alone, and its calls are
// the sheet's, so it leaves the pen and brush as the sheet did. Fails like
// PrintWorksheet, and with Error when `shown` holds fewer times than the
// grid has clocks.
void PrintAnswerKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    AnswerStyle style);

// What a lesson prints for one request: the window's sheet or the
// draw-the-hands sheet, and maybe its answer key.
struct LessonPlan {
  bool draw_hands = false;  // the draw-the-hands sheet instead of the window's
  bool answer_key = false;  // the sheet's answer key after it, a job of its own
  AnswerStyle style = AnswerStyle::kKana;  // how the written times read
};

enum class LessonPage { kSheet, kAnswerKey };

// Told after each page that succeeded, with the times its clocks show.
using LessonPageDone =
    std::function<void(const std::vector<ProblemTime>& times, LessonPage page)>;

// Prints what the plan asks for: the sheet, then its key if asked. Fails as
// the pages do; the key is only tried once its sheet has succeeded, and a
// failed key leaves the sheet printed. Gives back the sheet's times.
std::vector<ProblemTime> PrintLesson(Printer& printer, const WorksheetSettings& settings,
                                     const SheetPictures& pictures, ProblemTimes& times,
                                     const LessonPlan& plan, const LessonPageDone& done = {});

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_LESSON_SHEETS_H_
