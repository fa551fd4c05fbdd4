// The sheet tool's pages beside the window's sheet, for the rest of a
// lesson: the draw-the-hands sheet, where the child reads the written time
// and draws the hands, and the answer key of either kind of sheet.
#ifndef QUORRIN_WORKSHEET_LESSON_SHEETS_H_
#define QUORRIN_WORKSHEET_LESSON_SHEETS_H_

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

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_LESSON_SHEETS_H_
