#include "worksheet/question_page.h"

#include <algorithm>
#include <map>

#include "worksheet/answer_text.h"
#include "worksheet/day_pictures.h"
#include "worksheet/int32.h"
#include "worksheet/question_choice.h"
#include "worksheet/question_text.h"

namespace quorrin {
namespace {

constexpr int32_t kRimHalfWidth = 4;  // the rim's pen is 8 wide
constexpr int32_t kBracketPen = 6;

// The texts the brackets of a plan's pages can hold: for until the steps,
// else the times, with their part of the day where there is one.
int32_t WidestWritten(const LessonPlan& plan, int32_t time_mode, AnswerStyle style) {
  int32_t widest = 0;
  if (plan.ask == Question::kUntil) {
    for (const int32_t step : StepsFor(plan, time_mode)) {
      widest = std::max(widest, HalfEms(DurationText(step, style)));
    }
    return widest;
  }
  const int32_t hours = plan.am_pm ? 24 : 12;
  for (int32_t hour = 0; hour < hours; ++hour) {
    for (int32_t minute = 0; minute < 60; ++minute) {
      const std::string text = plan.am_pm ? DayTimeText(hour, minute, time_mode, style)
                                          : TimeText({hour, minute}, time_mode, style);
      widest = std::max(widest, HalfEms(text));
    }
  }
  return widest;
}

// Greedy: as many words on a line as fit in `room` half ems.
std::vector<std::string> BreakLines(const QuestionWords& words, int32_t room) {
  std::vector<std::string> lines;
  size_t first = 0;
  while (first < words.words.size()) {
    size_t end = first + 1;
    while (end < words.words.size() && HalfEms(JoinWords(words, first, end + 1)) <= room) ++end;
    lines.push_back(JoinWords(words, first, end));
    first = end;
  }
  return lines;
}

// One of each width of the words a question can take, which is all that
// its lines depend on.
template <typename Make>
std::vector<std::string> OfEachWidth(int32_t count, const Make& make) {
  std::map<int32_t, std::string> by_width;
  for (int32_t i = 0; i < count; ++i) {
    std::string text = make(i);
    by_width.emplace(HalfEms(text), std::move(text));
  }
  std::vector<std::string> texts;
  for (auto& [width, text] : by_width) texts.push_back(std::move(text));
  return texts;
}

// Every question the plan can ask in this mode, in every width its words
// can take: after and before by their steps (and on a draw-the-hands sheet
// by their starts too), until by every later time.
std::vector<QuestionWords> EveryQuestion(const LessonPlan& plan, int32_t time_mode,
                                         AnswerStyle style, bool from_start) {
  const int32_t hours = plan.am_pm ? 24 : 12;
  const std::vector<std::string> times = OfEachWidth(hours * 60, [&](int32_t at) {
    return plan.am_pm ? DayTimeText(at / 60, at % 60, time_mode, style)
                      : TimeText({at / 60, at % 60}, time_mode, style);
  });
  std::vector<QuestionWords> questions;
  if (plan.ask == Question::kAfter || plan.ask == Question::kBefore) {
    const std::vector<int32_t> steps = StepsFor(plan, time_mode);
    const std::vector<std::string> durations =
        OfEachWidth(static_cast<int32_t>(steps.size()),
                    [&](int32_t i) { return DurationText(steps[static_cast<size_t>(i)], style); });
    // The words as QuestionText makes them, for a start of each width.
    const QuestionWords shape =
        QuestionText({0, 0}, {.question = plan.ask, .step = 1}, time_mode, style, false);
    for (const std::string& duration : durations) {
      const std::vector<std::string> starts = from_start ? times : std::vector<std::string>{""};
      for (const std::string& start : starts) {
        QuestionWords words{.spaced = shape.spaced};
        if (!start.empty()) {
          const size_t blank = start.find(' ');
          if (blank != std::string::npos) words.words.push_back(start.substr(0, blank));
          words.words.push_back(start.substr(blank == std::string::npos ? 0 : blank + 1) + "の");
        }
        words.words.push_back(duration);
        words.words.push_back(shape.words.back());
        questions.push_back(std::move(words));
      }
    }
  } else if (plan.ask == Question::kUntil) {
    const QuestionWords shape =
        QuestionText({0, 0}, {.question = Question::kUntil, .step = 1}, time_mode, style, false);
    for (const std::string& later : times) {
      QuestionWords words{.spaced = shape.spaced};
      const size_t blank = later.find(' ');
      if (blank != std::string::npos) words.words.push_back(later.substr(0, blank));
      words.words.push_back(later.substr(blank == std::string::npos ? 0 : blank + 1));
      words.words.insert(words.words.end(), shape.words.end() - 2, shape.words.end());
      questions.push_back(std::move(words));
    }
  }
  return questions;
}

}  // namespace

QuestionPage::QuestionPage(const SheetGeometry& g, const LessonPlan& plan, int32_t time_mode,
                           QuestionRole role)
    : g_(g), room_(g), time_mode_(time_mode), style_(plan.answer_style), role_(role) {
  const I32 r = g.r;
  // Between the brackets' pens, with a tenth of the radius to spare on
  // either side; the question's lines may take the clock's whole width.
  const I32 between = 2 * (r - r / 10) - kBracketPen;
  const I32 across = 2 * r - 2 * kRimHalfWidth;
  const I32 widest = std::max(1, WidestWritten(plan, time_mode, style_));
  // Half ems to pixels: a text of `widest` half ems at height h is
  // widest * h / 2 wide.
  written_height_ = std::min(I32(AnswerFontHeight(g)), (2 * between) / widest).value();

  const std::vector<QuestionWords> questions =
      EveryQuestion(plan, time_mode, style_, role.draw_hands);
  int32_t longest_word = 1;
  for (const QuestionWords& question : questions) {
    for (const std::string& word : question.words) {
      longest_word = std::max(longest_word, HalfEms(word));
    }
  }
  // A little smaller than the answers, so that the most common questions
  // take one line; never so large that a word would not fit.
  const I32 height = std::min({3 * (r / 13), I32(written_height_), (2 * across) / longest_word});
  question_height_ = height.value();
  line_pitch_ = (height + height / 4).value();
  gap_ = (I32(kRimHalfWidth) + height / 4).value();
  line_room_ = across.value();

  int32_t lines = 0;
  if (question_height_ > 0) {
    const int32_t room_half_ems = (2 * across / height).value();
    for (const QuestionWords& question : questions) {
      lines = std::max(lines, static_cast<int32_t>(BreakLines(question, room_half_ems).size()));
    }
  }
  if (lines > 0) {
    // The clock's diameter gives up the lines and the gap above them.
    const I32 block = I32(gap_) + I32(lines) * line_pitch_;
    const I32 room_r = r - (block + 1) / 2;
    room_.r = room_r.value();
    room_.u = (room_r / 20).value();
    room_.n = (room_r / 6).value();
  }
}

Point QuestionPage::RoomCentre(Point cell_centre) const {
  return {cell_centre.x, (I32(cell_centre.y) - g_.r + room_.r).value()};
}

ProblemTime QuestionPage::HandsTime(ProblemTime time, const ClockQuestion& question) const {
  if (!(role_.key && role_.draw_hands)) return time;
  const DayTime asked = AskedTime(time, question);
  return {asked.hour % 12, asked.minute};
}

std::vector<std::string> QuestionPage::QuestionLines(ProblemTime time,
                                                     const ClockQuestion& question) const {
  if (question_height_ <= 0) return {};
  const int32_t room_half_ems = (2 * I32(line_room_) / question_height_).value();
  return BreakLines(QuestionText(time, question, time_mode_, style_, role_.draw_hands),
                    room_half_ems);
}

Rect QuestionPage::DayPictureRect(Point cell_centre) const {
  // The square's inner corner must lie outside the rim and its pen: at
  // (room r - side) from the centre across and down, so sqrt 2 times that
  // from it, which is at least r + 6 where r - side >= (r + 6) / sqrt 2.
  const int64_t r = room_.r;
  const int64_t clearance = ((r + 6) * 7072 + 9999) / 10000;
  const int64_t side = r - clearance;
  if (side <= 0) return {};
  const Point centre = RoomCentre(cell_centre);
  const I32 left = I32(centre.x) - room_.r;
  const I32 top = I32(centre.y) - room_.r;
  const I32 side32 = static_cast<int32_t>(side);
  return {left.value(), top.value(), (left + side32).value(), (top + side32).value()};
}

std::string QuestionPage::Written(ProblemTime time, const ClockQuestion& question) const {
  // A draw-the-hands sheet of reading writes the time to draw; one of a
  // question has its start in the question, and its key the answer.
  if (role_.draw_hands && question.question == Question::kRead) {
    return StartText(time, question, time_mode_, style_);
  }
  if (role_.key) return AnswerText(time, question, time_mode_, style_);
  return "";
}

void QuestionPage::Draw(Canvas& canvas, Point cell_centre, ProblemTime time,
                        const ClockQuestion& question) const {
  if (question.part) {
    const Rect square = DayPictureRect(cell_centre);
    if (square.right > square.left) canvas.StretchDraw(square, &DayPicture(*question.part));
  }
  const std::vector<std::string> lines = QuestionLines(time, question);
  if (!lines.empty()) {
    UseWrittenFace(canvas, question_height_);
    const Point centre = RoomCentre(cell_centre);
    I32 y = I32(centre.y) + room_.r + gap_ + line_pitch_ / 2;
    for (const std::string& line : lines) {
      canvas.TextOut(cell_centre.x, y.value(), line);
      y = y + line_pitch_;
    }
  }
  const std::string written = Written(time, question);
  if (!written.empty()) {
    UseWrittenFace(canvas, written_height_);
    WriteAnswer(canvas, g_, cell_centre, written);
  }
}

}  // namespace quorrin
