/*
 * Prints a lesson's sheet and, when asked, its answer key. For each page it decides from the plan
 * what to show, then hands that to PrintSheetPage with a callback that gives each clock's time. A
 * plain sheet takes its times from ProblemTimes. A sheet with questions also runs a
 * QuestionChooser on the same random source, filters the times through it, and records each
 * clock's question so the key can reprint the same times and questions by position. Each sheet
 * reports its listed times to Printer::PagePrinted and each key an empty list, and PrintLesson
 * runs the order: conflict check, sheet, then key.
 */
#include "worksheet/lesson_sheets.h"

#include <string>

#include "platform/errors.h"
#include "worksheet/question_choice.h"
#include "worksheet/question_page.h"
#include "worksheet/sheet_geometry.h"
#include "worksheet/sheet_page.h"

namespace quorrin {
namespace {

ClockTimes ChosenTimes(const WorksheetSettings& settings, ProblemTimes& times,
                       int32_t tricky_percent) {
  // The returned callable holds settings and times by reference, so it is only good while both
  // live. Each sheet passes it straight to PrintSheetPage.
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
  // The hands the child draws are left off. With kHour the hour hand is hidden and the minute hand
  // shown (false, true), and with kBoth neither is shown. The time written in `style` tells the
  // child what to draw.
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
  // A reading sheet shows the hands the face names: kBoth draws both, kHour only the hour hand,
  // kMinute only the minute hand. No times are written.
  return PrintSheetPage(printer, settings, pictures,
                        {.hour_hand = face.hands != HandSet::kMinute,
                         .minute_hand = face.hands != HandSet::kHour,
                         .face = face,
                         .name_space = name_space},
                        ChosenTimes(settings, times, tricky_percent));
}

ClockAsk AskRecord(ProblemTime time, const ClockQuestion& question) {
  // These are the same words as the lesson's ask option, indexed by the Question value, so they
  // must keep its order.
  static constexpr std::string_view kKinds[] = {"read", "after", "before", "until"};
  const DayTime asked = AskedTime(time, question);
  std::string_view half;
  // A part of the day is recorded only when the question has one. It is judged from StartTime of
  // the clock's time and its question.
  if (question.part) half = IsAfternoon(StartTime(time, question)) ? "pm" : "am";
  return {.kind = kKinds[static_cast<size_t>(question.question)],
          .minutes = question.step,
          .hour = asked.hour,
          .minute = asked.minute,
          .half = half};
}

// A plan whose clocks carry questions or parts of the day: the sheet and
// its key laid out alike, each clock's question drawn right after its time
// and kept in `asked` for the key.
std::vector<ProblemTime> PrintQuestionSheet(Printer& printer, const WorksheetSettings& settings,
                                            const SheetPictures& pictures, ProblemTimes& times,
                                            const LessonPlan& plan, const NameSpaceText& name_space,
                                            std::vector<ClockQuestion>& asked) {
  // Read as a page's written times are, once when it starts; the geometry
  // fails here as the page would, before any job opens.
  const int32_t mode = settings.time_mode();
  const SheetGeometry g =
      ComputeSheetGeometry(printer.PageWidth(), printer.PageHeight(), settings.rows, settings.cols);
  const QuestionPage question_page(g, plan, mode, {.draw_hands = plan.draw_hands});
  QuestionChooser chooser(plan, times.random());
  // Cleared because question_of appends one question per clock, and the loop below pairs asked[i]
  // with shown[i] by position.
  asked.clear();
  const bool both = plan.face.hands == HandSet::kBoth;
  PagePlan page{.hour_hand = plan.face.hands != HandSet::kMinute,
                .minute_hand = plan.face.hands != HandSet::kHour,
                .face = plan.face,
                .name_space = name_space,
                .questions = &question_page,
                .question_of = [&](int32_t /*clock_number*/, ProblemTime time) {
                  // Runs once the clock's time is chosen. The question is kept in `asked` for the
                  // key and also returned so the page can draw it.
                  asked.push_back(chooser.AfterTime(time, settings.time_mode()));
                  return asked.back();
                }};
  if (plan.draw_hands) {
    // The hands the face names are the child's; the other one is given.
    page.hour_hand = !both && plan.face.hands != HandSet::kHour;
    page.minute_hand = !both && plan.face.hands != HandSet::kMinute;
  }
  const std::vector<ProblemTime> shown =
      PrintSheetPage(printer, settings, pictures, page, [&](int32_t clock_number, int32_t& minute) {
        // The chooser gives a filter that ChooseProblemTime applies, together with the plan's
        // tricky percent, before this clock's question is picked.
        const TimeFilter fits = chooser.BeforeTime(settings.time_mode());
        return times.ChooseProblemTime(clock_number, settings.time_mode, minute, plan.tricky, fits);
      });
  std::vector<ClockTime> listed;
  listed.reserve(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    // Each listed time carries its question's record for the printer.
    listed.push_back({shown[i].hour, shown[i].minute, AskRecord(shown[i], asked[i])});
  }
  printer.PagePrinted(listed);
  return shown;
}

void PrintQuestionKey(Printer& printer, const WorksheetSettings& settings,
                      const SheetPictures& pictures, std::span<const ProblemTime> shown,
                      std::span<const ClockQuestion> asked, const LessonPlan& plan,
                      const NameSpaceText& name_space) {
  // Checked before anything prints. With 6 times and 4 questions the error names clock 5, the
  // first clock that has no question.
  if (asked.size() < shown.size()) {
    throw Error("the answer key has no question for clock " + std::to_string(asked.size() + 1));
  }
  const SheetGeometry g =
      ComputeSheetGeometry(printer.PageWidth(), printer.PageHeight(), settings.rows, settings.cols);
  const QuestionPage key_page(g, plan, settings.time_mode(),
                              {.key = true, .draw_hands = plan.draw_hands});
  PagePlan key{.answer_word = true,
               .face = plan.face,
               .name_space = name_space,
               .questions = &key_page,
               .question_of = [&](int32_t clock_number, ProblemTime /*time*/) {
                 // Clock numbers start at 1, so clock 1 takes asked[0].
                 return asked[static_cast<size_t>(clock_number) - 1];
               }};
  // The key of a draw-the-hands sheet is the finished clock, both hands.
  if (plan.draw_hands) key.face.hands = HandSet::kBoth;
  // The hands follow the key's face, so a draw-the-hands key shows both hands and a reading key
  // shows the same hands as its sheet.
  key.hour_hand = key.face.hands != HandSet::kMinute;
  key.minute_hand = key.face.hands != HandSet::kHour;
  PrintSheetPage(printer, settings, pictures, key, [&](int32_t clock_number, int32_t&) {
    const auto index = static_cast<size_t>(clock_number) - 1;
    // Checked again for each clock, since the page may ask for more clocks than the sheet showed.
    if (index >= shown.size() || index >= asked.size()) {
      throw Error("the answer key has no question for clock " + std::to_string(clock_number));
    }
    return shown[index];
  });
  // A key lists no times; the times belong to its sheet and were already listed after it.
  printer.PagePrinted({});
}

}  // namespace

std::vector<ProblemTime> PrintDrawHandsSheet(Printer& printer, const WorksheetSettings& settings,
                                             const SheetPictures& pictures, ProblemTimes& times,
                                             AnswerStyle style, const ClockFace& face) {
  // Uses no tricky times and no name-space text.
  return PrintDrawingSheet(printer, settings, pictures, times, style, face, 0);
}

void PrintAnswerKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    AnswerStyle style, const ClockFace& face, const NameSpaceText& name_space) {
  PrintSheetPage(
      printer, settings, pictures,
      {.hour_hand = face.hands != HandSet::kMinute,
       .minute_hand = face.hands != HandSet::kHour,
       .written_times = style,
       .answer_word = true,
       .face = face,
       .name_space = name_space},
      [&](int32_t clock_number, int32_t& /*minute*/) {
        // Clock numbers start at 1, so any number past shown.size() has no time. This page does
        // not call PagePrinted; PrintLessonKey does that after it.
        if (static_cast<size_t>(clock_number) > shown.size()) {
          throw Error("the answer key has no time for clock " + std::to_string(clock_number));
        }
        return shown[static_cast<size_t>(clock_number) - 1];
      });
}

std::vector<ProblemTime> PrintLessonSheet(Printer& printer, const WorksheetSettings& settings,
                                          const SheetPictures& pictures, ProblemTimes& times,
                                          const LessonPlan& plan, const NameSpaceText& name_space,
                                          std::vector<ClockQuestion>* asked) {
  if (LessonAsks(plan)) {
    // Without a vector from the caller, the questions go into this local one and are dropped on
    // return.
    std::vector<ClockQuestion> kept;
    return PrintQuestionSheet(printer, settings, pictures, times, plan, name_space,
                              asked != nullptr ? *asked : kept);
  }
  // A plan without questions picks the drawing or the reading sheet by draw_hands.
  const std::vector<ProblemTime> shown =
      plan.draw_hands ? PrintDrawingSheet(printer, settings, pictures, times, plan.answer_style,
                                          plan.face, plan.tricky, name_space)
                      : PrintReadingSheet(printer, settings, pictures, times, plan.face,
                                          plan.tricky, name_space);
  std::vector<ClockTime> listed;
  listed.reserve(shown.size());
  for (const ProblemTime& time : shown) listed.push_back({time.hour, time.minute});
  printer.PagePrinted(listed);
  return shown;
}

void PrintLessonKey(Printer& printer, const WorksheetSettings& settings,
                    const SheetPictures& pictures, std::span<const ProblemTime> shown,
                    const LessonPlan& plan, const NameSpaceText& name_space,
                    std::span<const ClockQuestion> asked) {
  if (LessonAsks(plan)) {
    PrintQuestionKey(printer, settings, pictures, shown, asked, plan, name_space);
    return;
  }
  // The key of a draw-the-hands sheet is the finished clock, both hands.
  ClockFace key_face = plan.face;
  if (plan.draw_hands) key_face.hands = HandSet::kBoth;
  // Only the hands differ from the sheet's face; the style, times and name space stay the same.
  PrintAnswerKey(printer, settings, pictures, shown, plan.answer_style, key_face, name_space);
  // A key lists no times: they are its sheet's, listed once after it.
  printer.PagePrinted({});
}

std::vector<ProblemTime> PrintLesson(Printer& printer, const WorksheetSettings& settings,
                                     const SheetPictures& pictures, ProblemTimes& times,
                                     const LessonPlan& plan) {
  // Refused before any page prints, for example draw_hands together with ask until.
  if (const std::string conflict = LessonConflict(plan); !conflict.empty()) throw Error(conflict);
  std::vector<ClockQuestion> asked;
  // Both pages get an empty name space. The key reuses the sheet's times and questions, so it
  // answers the same clocks.
  const std::vector<ProblemTime> shown =
      PrintLessonSheet(printer, settings, pictures, times, plan, {}, &asked);
  if (plan.answers) PrintLessonKey(printer, settings, pictures, shown, plan, {}, asked);
  return shown;
}

}  // namespace quorrin
