#include "worksheet/worksheet_command.h"

#include "platform/errors.h"
#include "platform/messages.h"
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

std::vector<ProblemTime> PrintWorksheet(Printer& printer, const WorksheetSettings& settings,
                                        const SheetPictures& pictures, ProblemTimes& times) {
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

  std::vector<ProblemTime> shown;
  PrintJob job(printer);
  Canvas& canvas = printer.GetCanvas();
  // A count below 1 draws no clock; checking both first also keeps a huge
  // row count over an empty row from spinning.
  const bool has_clocks = settings.rows >= 1 && settings.cols >= 1;
  for (int32_t row = 1; has_clocks && row <= settings.rows; ++row) {
    for (int32_t column = 1; column <= settings.cols; ++column) {
      const Point centre = CellCentre(g, row, column);
      DrawDial(canvas, g, centre, pictures.numerals);
      ++clock_number;
      const ProblemTime time = times.ChooseProblemTime(clock_number, settings.time_mode, minute);
      shown.push_back(time);
      DrawHandsAndBrackets(canvas, g, centre, time);
    }
  }
  DrawNameHeader(canvas, g, pictures.name);
  job.End();
  return shown;
}

}  // namespace quorrin
