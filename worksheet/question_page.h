// How a page of questions lays out each clock's cell: the question's lines
// under the clock, which is drawn smaller above them, the top of its room
// where the window's clock has its top; the part of the day's picture in
// the room's top left corner, outside the rim; and what the brackets hold.
// The brackets and the name header stay where the window's sheet has them,
// and nothing leaves the window's clock's square, so nothing touches a
// neighbour.
#ifndef QUORRIN_WORKSHEET_QUESTION_PAGE_H_
#define QUORRIN_WORKSHEET_QUESTION_PAGE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/problem_time.h"
#include "worksheet/sheet_geometry.h"
#include "worksheet/time_question.h"

namespace quorrin {

// Which of a lesson's pages this is.
struct QuestionRole {
  bool key = false;         // the answer key
  bool draw_hands = false;  // of a draw-the-hands sheet
};

class QuestionPage {
 public:
  // Every clock's question and text are sized for the widest the plan can
  // give in this time mode, so that all clocks, and a sheet and its key,
  // are drawn alike.
  QuestionPage(const SheetGeometry& g, const LessonPlan& plan, int32_t time_mode,
               QuestionRole role);

  // The sheet's lengths with the room's radius (r, u and n), for the dial,
  // the hands and a minute ring.
  const SheetGeometry& room() const { return room_; }
  Point RoomCentre(Point cell_centre) const;

  // The time the hands show: the clock's own, but on a draw-the-hands
  // sheet's key the time asked for, which the child drew.
  ProblemTime HandsTime(ProblemTime time, const ClockQuestion& question) const;

  // The question's lines, the part of the day's picture and the text
  // between the brackets (the answer on a key, the start on a
  // draw-the-hands sheet), for the clock whose cell is centred at
  // `cell_centre`. Sets the font where it differs.
  void Draw(Canvas& canvas, Point cell_centre, ProblemTime time,
            const ClockQuestion& question) const;

  // The lines the question is written in, each within the room's width.
  std::vector<std::string> QuestionLines(ProblemTime time, const ClockQuestion& question) const;
  int32_t question_height() const { return question_height_; }
  int32_t written_height() const { return written_height_; }

  // The picture's square in the room's top left corner, of the room of the
  // cell centred at `cell_centre`; empty where the room is too small.
  Rect DayPictureRect(Point cell_centre) const;

 private:
  std::string Written(ProblemTime time, const ClockQuestion& question) const;

  SheetGeometry g_;
  SheetGeometry room_;
  int32_t time_mode_;
  AnswerStyle style_;
  QuestionRole role_;
  int32_t question_height_ = 0;  // font height of the question's lines
  int32_t written_height_ = 0;   // font height between the brackets
  int32_t line_pitch_ = 0;
  int32_t gap_ = 0;        // from the rim's lowest point to the first line
  int32_t line_room_ = 0;  // widest line, in pixels
};

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_QUESTION_PAGE_H_
