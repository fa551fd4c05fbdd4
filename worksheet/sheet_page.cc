#include "worksheet/sheet_page.h"

#include "platform/errors.h"
#include "platform/messages.h"
#include "worksheet/answer_text.h"
#include "worksheet/brackets.h"
#include "worksheet/clock_face.h"
#include "worksheet/dial.h"
#include "worksheet/hands.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

struct ClockHands {
  bool hour = true;
  bool minute = true;
  Color hour_colour = Color::kBlack;
  Color minute_colour = Color::kBlack;
};

// `clock` gives the hands their lengths and `centre` their place, `g` the
// brackets theirs under the cell's centre.
void DrawHandsAndBrackets(Canvas& canvas, const SheetGeometry& g, const SheetGeometry& clock,
                          Point centre, Point cell_centre, ProblemTime time,
                          const ClockHands& hands) {
  if (!hands.hour && !hands.minute) {
    DrawAnswerBrackets(canvas, g, cell_centre);
    return;
  }
  if (hands.hour) DrawHourHandOutline(canvas, clock, centre, time, hands.hour_colour);
  if (hands.minute) DrawMinuteHand(canvas, clock, centre, time, hands.minute_colour);
  DrawAnswerBrackets(canvas, g, cell_centre);
  // Drawn last so that they cover the minute hand and the brackets' pen.
  if (hands.hour) FillHourHand(canvas, clock, centre, time, hands.hour_colour);
  DrawHubDisc(canvas, clock, centre);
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
  // A count below 1 draws no clock; checking both first also keeps a huge
  // row count over an empty row from spinning.
  const bool has_clocks = settings.rows >= 1 && settings.cols >= 1;
  if (has_clocks && int64_t{settings.rows} * settings.cols > kMaxClocksPerSheet) {
    throw Error(messages::kTooManyClocks);
  }
  const bool writes = plan.written_times || plan.answer_word || plan.questions;
  const int32_t written_mode = plan.written_times ? settings.time_mode() : 0;
  // A question takes room under the clock, which then stands in a smaller
  // one; a minute ring goes round that.
  const SheetGeometry& room = plan.questions ? plan.questions->room() : g;
  const SheetGeometry clock = ClockGeometry(room, plan.face);
  const bool coloured = plan.face.hand_colours;
  const ClockHands hands{
      .hour = plan.hour_hand,
      .minute = plan.minute_hand,
      .hour_colour = coloured ? kHourHandColour : Color::kBlack,
      .minute_colour = coloured ? kMinuteHandColour : Color::kBlack,
  };
  DialStyle dial{.numerals = plan.face.numerals};
  // A picture cannot take the hour hand's colour; the ring's figures show
  // which numbers are whose.
  if (coloured && plan.face.minute_ring) dial.written_numerals = kHourHandColour;

  std::vector<ProblemTime> shown;
  PrintJob job(printer);
  Canvas& canvas = printer.GetCanvas();
  if (writes) SetAnswerFont(canvas, g);
  for (int32_t row = 1; has_clocks && row <= settings.rows; ++row) {
    for (int32_t column = 1; column <= settings.cols; ++column) {
      const Point cell_centre = CellCentre(g, row, column);
      const Point centre = plan.questions ? plan.questions->RoomCentre(cell_centre) : cell_centre;
      DrawDial(canvas, clock, centre, pictures.numerals, dial);
      if (plan.face.minute_ring) DrawMinuteRing(canvas, room, centre, hands.minute_colour);
      ++clock_number;
      const ProblemTime time = time_of(clock_number, minute);
      shown.push_back(time);
      if (plan.questions) {
        const ClockQuestion question =
            plan.question_of ? plan.question_of(clock_number, time) : ClockQuestion{};
        DrawHandsAndBrackets(canvas, g, clock, centre, cell_centre,
                             plan.questions->HandsTime(time, question), hands);
        plan.questions->Draw(canvas, cell_centre, time, question);
        continue;
      }
      DrawHandsAndBrackets(canvas, g, clock, centre, cell_centre, time, hands);
      if (plan.written_times) {
        if (plan.face.minute_ring) UseWrittenFace(canvas, AnswerFontHeight(g));
        WriteAnswer(canvas, g, centre, TimeText(time, written_mode, *plan.written_times));
      }
    }
  }
  DrawNameHeader(canvas, g, pictures.name);
  if (!plan.name_space.name.empty()) {
    std::string text(plan.name_space.name);
    if (plan.answer_word) text = std::string(kAnswerWord) + "　" + text;
    WriteInNameSpace(canvas, g, text);
  } else if (plan.answer_word) {
    if (plan.face.minute_ring || plan.questions) UseWrittenFace(canvas, AnswerFontHeight(g));
    WriteAnswerWord(canvas, g);
  }
  if (!plan.name_space.reprint_code.empty()) {
    WriteBeforeNamePicture(canvas, g, "再印刷 " + std::string(plan.name_space.reprint_code));
  }
  job.End();
  return shown;
}

}  // namespace quorrin
