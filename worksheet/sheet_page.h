// The one loop that draws a page of clocks, shared by the window's sheet and
// the sheet tool's draw-the-hands sheets and answer keys, so that every kind
// of page draws its clocks with the same calls.
#ifndef QUORRIN_WORKSHEET_SHEET_PAGE_H_
#define QUORRIN_WORKSHEET_SHEET_PAGE_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/printer.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/question_page.h"
#include "worksheet/time_question.h"
#include "worksheet/time_text.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// What a class set writes in a page's header: the child's name between the
// name header's brackets (after "こたえ" on a key), and on a key the code
// that prints the sheet again, left of the name picture. Empty: nothing.
struct NameSpaceText {
  std::string_view name;
  std::string_view reprint_code;
};

// What a page adds to, or leaves out of, the window's sheet. The defaults
// are the window's sheet.
struct PagePlan {
  // The hands drawn; those left out are the child's to draw or to read.
  bool hour_hand = true;
  bool minute_hand = true;
  // Each clock's time written between its brackets, or nothing.
  std::optional<AnswerStyle> written_times;
  bool answer_word = false;  // "こたえ" in the name space
  ClockFace face;            // its hands are the two above
  NameSpaceText name_space;
  // A lesson's questions: each clock in the room the page gives it, its
  // question from `question_of` right after its time, and what the page
  // writes in place of `written_times`.
  const QuestionPage* questions = nullptr;
  std::function<ClockQuestion(int32_t clock_number, ProblemTime time)> question_of;
};

// The time of clock number k. `minute` is the command's own, kept by a time
// mode without a rule.
using ClockTimes = std::function<ProblemTime(int32_t clock_number, int32_t& minute)>;

// PrintWorksheet with the plan's changes and the times from `time_of`:
// the same checks before the job opens, the same order of calls for every
// clock, the written time after the clock and the answer word after the
// name header. A page that writes anything sets its font once, before the
// first clock, and again only where a minute ring or written numerals
// changed it. Written times follow the time mode as it reads when the page
// starts. A clock with one hand still has its hub disc; one with none has
// neither.
std::vector<ProblemTime> PrintSheetPage(Printer& printer, const WorksheetSettings& settings,
                                        const SheetPictures& pictures, const PagePlan& plan,
                                        const ClockTimes& time_of);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_SHEET_PAGE_H_
