#include "worksheet/lesson_sheets.h"

#include <string>

#include "platform/errors.h"
#include "worksheet/sheet_page.h"

namespace quorrin {
namespace {

ClockTimes ChosenTimes(const WorksheetSettings& settings, ProblemTimes& times,
                       int32_t tricky_percent) {
  return [&settings, &times, tricky_percent](int32_t clock_number, int32_t& minute) {
    return times.ChooseProblemTime(clock_number, settings.time_mode, minute, tricky_percent);
  };
}

std::vector<ProblemTime> PrintDrawingSheet(Printer& printer, const WorksheetSettings& settings,
                                           const SheetPictures& pictures, ProblemTimes& times,
                                           AnswerStyle style, const ClockFace& face,
                                           int32_t tricky_percent,
                                           const NameSpaceText& name_space = {}) {
  // The hands the face names are the child's; the other one is given.
  const bool both = face.hands == HandSet::kBoth;
  return PrintSheetPage(printer, settings, pictures,
                        {.hour_hand = !both && face.hands != HandSet::kHour,
                         .minute_hand = !both && face.hands != HandSet::kMinute,
                         .written_times = style,
                         .face = face,
                         .name_space = name_space},
                        ChosenTimes(settings, times, tricky_percent));
}

std::vector<ProblemTime> PrintReadingSheet(Printer& printer, const WorksheetSettings& settings,
                                           const SheetPictures& pictures, ProblemTimes& times,
                                           const ClockFace& face, int32_t tricky_percent,
                                           const NameSpaceText& name_space) {
  return PrintSheetPage(printer, settings, pictures,
                        {.hour_hand = face.hands != HandSet::kMinute,
                         .minute_hand = face.hands != HandSet::kHour,
                         .face = face,
                         .name_space = name_space},
                        ChosenTimes(settings, times, tricky_percent));
}

}  // namespace

std::vector<ProblemTime> PrintDrawHandsSheet(Printer& printer, const WorksheetSettings& settings,
                                             const SheetPictures& pictures, ProblemTimes& times,
                                             AnswerStyle style, const ClockFace& face) {
  return PrintDrawingSheet(printer, settings, pictures, times, style, face, 0);
}

void PrintAnswerKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    AnswerStyle style, const ClockFace& face,
                    const NameSpaceText& name_space) {
  PrintSheetPage(
      printer, settings, pictures,
      {.hour_hand = face.hands != HandSet::kMinute,
       .minute_hand = face.hands != HandSet::kHour,
       .written_times = style,
       .answer_word = true,
       .face = face,
       .name_space = name_space},
      [&](int32_t clock_number, int32_t& /*minute*/) {
        if (static_cast<size_t>(clock_number) > shown.size()) {
          throw Error("the answer key has no time for clock " + std::to_string(clock_number));
        }
        return shown[static_cast<size_t>(clock_number) - 1];
      });
}

std::vector<ProblemTime> PrintLessonSheet(Printer& printer, const WorksheetSettings& settings,
                                          const SheetPictures& pictures, ProblemTimes& times,
                                          const LessonPlan& plan,
                                          const NameSpaceText& name_space) {
  const std::vector<ProblemTime> shown =
      plan.draw_hands
          ? PrintDrawingSheet(printer, settings, pictures, times, plan.answer_style, plan.face,
                              plan.tricky, name_space)
          : PrintReadingSheet(printer, settings, pictures, times, plan.face, plan.tricky,
                              name_space);
  std::vector<ClockTime> listed;
  listed.reserve(shown.size());
  for (const ProblemTime& time : shown) listed.push_back({time.hour, time.minute});
  printer.PagePrinted(listed);
  return shown;
}

void PrintLessonKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    const LessonPlan& plan, const NameSpaceText& name_space) {
  // The key of a draw-the-hands sheet is the finished clock, both hands.
  ClockFace key_face = plan.face;
  if (plan.draw_hands) key_face.hands = HandSet::kBoth;
  PrintAnswerKey(printer, settings, pictures, shown, plan.answer_style, key_face, name_space);
  // A key lists no times: they are its sheet's, listed once after it.
  printer.PagePrinted({});
}

std::vector<ProblemTime> PrintLesson(Printer& printer, const WorksheetSettings& settings,
                                     const SheetPictures& pictures, ProblemTimes& times,
                                     const LessonPlan& plan) {
  const std::vector<ProblemTime> shown = PrintLessonSheet(printer, settings, pictures, times, plan);
  if (plan.answers) PrintLessonKey(printer, settings, pictures, shown, plan);
  return shown;
}

}  // namespace quorrin
