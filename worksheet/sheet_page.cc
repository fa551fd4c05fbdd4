#include "worksheet/sheet_page.h"

#include "platform/errors.h"
#include "platform/messages.h"
#include "worksheet/answer_text.h"
#include "worksheet/brackets.h"
#include "worksheet/dial.h"
#include "worksheet/hands.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

void DrawHandsAndBrackets(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time) {
  DrawHourHandOutline(canvas, g, centre, time);
  DrawMinuteHand(canvas, g, centre, time);
  DrawAnswerBrackets(canvas, g, centre);
  // Drawn last so that they cover the minute hand and the brackets' pen.
  FillHourHand(canvas, g, centre, time);
  DrawHubDisc(canvas, g, centre);
}

}  // namespace

std::vector<ProblemTime> PrintSheetPage(Printer& printer, const WorksheetSettings& settings,
                                        const SheetPictures& pictures, const PagePlan& plan,
                                        const ClockTimes& time_of) {
  int32_t clock_number = 0;
  int32_t minute = 0;  // kept by a time mode without a rule

  const int32_t page_height = printer.PageHeight();
  const int32_t page_width = printer.PageWidth();
  const SheetGeometry g =
      ComputeSheetGeometry(page_width, page_height, settings.rows, settings.cols);
  if (settings.rows >= 1 && settings.cols >= 1 &&
      int64_t{settings.rows} * settings.cols > kMaxClocksPerSheet) {
    throw Error(messages::kTooManyClocks);
  }
  const bool writes = plan.written_times || plan.answer_word;
  const int32_t written_mode = plan.written_times ? settings.time_mode() : 0;

  std::vector<ProblemTime> shown;
  PrintJob job(printer);
  Canvas& canvas = printer.GetCanvas();
  if (writes) SetAnswerFont(canvas, g);
  // A count below 1 draws no clock; checking both first also keeps a huge
  // row count over an empty row from spinning.
  const bool has_clocks = settings.rows >= 1 && settings.cols >= 1;
  for (int32_t row = 1; has_clocks && row <= settings.rows; ++row) {
    for (int32_t column = 1; column <= settings.cols; ++column) {
      const Point centre = CellCentre(g, row, column);
      DrawDial(canvas, g, centre, pictures.numerals);
      ++clock_number;
      const ProblemTime time = time_of(clock_number, minute);
      shown.push_back(time);
      if (plan.hands) {
        DrawHandsAndBrackets(canvas, g, centre, time);
      } else {
        DrawAnswerBrackets(canvas, g, centre);
      }
      if (plan.written_times) {
        WriteAnswer(canvas, g, centre, TimeText(time, written_mode, *plan.written_times));
      }
    }
  }
  DrawNameHeader(canvas, g, pictures.name);
  if (plan.answer_word) WriteAnswerWord(canvas, g);
  job.End();
  return shown;
}

}  // namespace quorrin
