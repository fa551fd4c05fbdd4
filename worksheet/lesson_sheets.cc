#include "worksheet/lesson_sheets.h"

#include <string>

#include "platform/errors.h"
#include "worksheet/sheet_page.h"

namespace quorrin {

std::vector<ProblemTime> PrintDrawHandsSheet(Printer& printer, const WorksheetSettings& settings,
                                             const SheetPictures& pictures, ProblemTimes& times,
                                             AnswerStyle style) {
  return PrintSheetPage(printer, settings, pictures, {.hands = false, .written_times = style},
                        [&](int32_t clock_number, int32_t& minute) {
                          return times.ChooseProblemTime(clock_number, settings.time_mode, minute);
                        });
}

void PrintAnswerKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    AnswerStyle style) {
  PrintSheetPage(
      printer, settings, pictures, {.written_times = style, .answer_word = true},
      [&](int32_t clock_number, int32_t& /*minute*/) {
        if (static_cast<size_t>(clock_number) > shown.size()) {
          throw Error("the answer key has no time for clock " + std::to_string(clock_number));
        }
        return shown[static_cast<size_t>(clock_number) - 1];
      });
}

std::vector<ProblemTime> PrintLesson(Printer& printer, const WorksheetSettings& settings,
                                     const SheetPictures& pictures, ProblemTimes& times,
                                     const LessonPlan& plan, const LessonPageDone& done) {
  std::vector<ProblemTime> shown =
      plan.draw_hands ? PrintDrawHandsSheet(printer, settings, pictures, times, plan.style)
                      : PrintWorksheet(printer, settings, pictures, times);
  if (done) done(shown, LessonPage::kSheet);
  if (!plan.answer_key) return shown;
  PrintAnswerKey(printer, settings, pictures, shown, plan.style);
  if (done) done(shown, LessonPage::kAnswerKey);
  return shown;
}

}  // namespace quorrin
