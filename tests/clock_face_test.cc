// The lesson's faces as a sheet draws them: the minute ring, the hands'
// colours, which numerals show and which hands.
#include "worksheet/clock_face.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paper.h"
#include "tests/test_support.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {
namespace {

using test::Lines;
using test::LinesOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

struct Sheet {
  int32_t rows = 4;
  int32_t cols = 3;
  PageArea area = PrintableArea(PaperSize::kA4, 600, false);
  int32_t mode = 5;
};

// The pages a lesson prints, sheet first, from a counting seed.
std::vector<std::vector<std::string>> Print(const LessonPlan& plan, const Sheet& sheet = {}) {
  RecordingPrinter printer(sheet.area.width, sheet.area.height);
  ProblemTimes times(test::CountingFrom(4242));
  const WorksheetSettings settings{sheet.rows, sheet.cols, [mode = sheet.mode] { return mode; }};
  PrintLesson(printer, settings, test::TestPictures().sheet(), times, plan);
  std::vector<std::vector<std::string>> pages;
  for (const std::string& line : Lines(printer.Take())) {
    if (line == "begin-doc") pages.emplace_back();
    pages.back().push_back(line);
  }
  return pages;
}

std::vector<std::string> Without(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& verbs) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    const bool dropped = std::any_of(verbs.begin(), verbs.end(), [&](const std::string& verb) {
      return line.starts_with(verb + ' ');
    });
    if (!dropped) kept.push_back(line);
  }
  return kept;
}

std::vector<int64_t> Numbers(const std::string& line) {
  std::istringstream fields(line);
  std::string verb;
  fields >> verb;
  std::vector<int64_t> numbers;
  for (int64_t n; fields >> n;) numbers.push_back(n);
  return numbers;
}

struct Text {
  int64_t x;
  int64_t y;
  std::string text;
};

std::vector<Text> Texts(const std::vector<std::string>& lines) {
  std::vector<Text> texts;
  for (const std::string& line : LinesOf(lines, "text")) {
    std::istringstream fields(line);
    std::string verb;
    Text t;
    fields >> verb >> t.x >> t.y;
    std::getline(fields >> std::ws, t.text);
    texts.push_back(t);
  }
  return texts;
}

TEST(MinuteRingTest, ElevenFiguresAClockEachOnItsTickOutsideTheRim) {
  const Sheet sheet;
  const SheetGeometry g = ComputeSheetGeometry(sheet.area.width, sheet.area.height, 4, 3);
  const MinuteRing ring = MinuteRingFor(g.r);
  const std::vector<std::string> lines = Print({.face = {.minute_ring = true}}).front();
  const std::vector<Text> texts = Texts(lines);
  ASSERT_THAT(texts, SizeIs(12 * 11));
  EXPECT_THAT(LinesOf(lines, "font"), Each("font ＭＳ ゴシック " + std::to_string(ring.height)));
  for (int32_t clock = 0; clock < 12; ++clock) {
    const Point c = CellCentre(g, clock / 3 + 1, clock % 3 + 1);
    for (int32_t i = 0; i < 11; ++i) {
      const Text& t = texts[static_cast<size_t>(clock * 11 + i)];
      const int32_t minute = 5 * (i + 1);
      EXPECT_EQ(t.text, std::to_string(minute));
      const double dx = static_cast<double>(t.x - c.x);
      const double dy = static_cast<double>(t.y - c.y);
      // Clockwise from 12 on the page, whose y grows downward.
      const double tick = (minute / 60.0) * 2 * std::numbers::pi - std::numbers::pi / 2;
      double off = std::atan2(dy, dx) - tick;
      off = std::remainder(off, 2 * std::numbers::pi);
      EXPECT_LT(std::abs(off), 0.003) << "minute " << minute << " of clock " << clock + 1;
      // Its farthest corner, 0.71 of its height from its centre, clears
      // the rim's pen and stays in the window's clock's room.
      const double distance = std::hypot(dx, dy);
      EXPECT_GT(distance - 0.71 * ring.height, ring.clock_r + 4);
      EXPECT_LT(distance + 0.71 * ring.height, g.r + 0.5);
    }
  }
  // The clock is drawn at the ring's radius: its rim starts there.
  const auto rim = std::find(lines.begin(), lines.end(),
                             "moveto " + std::to_string(CellCentre(g, 1, 1).x + ring.clock_r) +
                                 " " + std::to_string(CellCentre(g, 1, 1).y));
  ASSERT_NE(rim, lines.end());
  EXPECT_EQ(*std::next(rim), "pen-width 8");
}

// An axis-aligned box, in device pixels.
struct Box {
  double left, top, right, bottom;
};

double DistanceToBox(double x, double y, const Box& b) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double PointToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  const double f =
      length2 == 0 ? 0 : std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (x0 + f * dx), py - (y0 + f * dy));
}

// Whether any part of the segment lies in the box (Liang and Barsky's
// clipping).
bool Crosses(double x0, double y0, double x1, double y1, const Box& b) {
  double from = 0;
  double to = 1;
  const double d[2] = {x1 - x0, y1 - y0};
  const double start[2] = {x0, y0};
  const double low[2] = {b.left, b.top};
  const double high[2] = {b.right, b.bottom};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
      continue;
    }
    double t0 = (low[axis] - start[axis]) / d[axis];
    double t1 = (high[axis] - start[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
    if (from > to) return false;
  }
  return true;
}

// How near a segment comes to a box: 0 where it crosses it. Apart, the
// nearest points are an end of the segment or a corner of the box.
double SegmentToBox(double x0, double y0, double x1, double y1, const Box& b) {
  if (Crosses(x0, y0, x1, y1, b)) return 0;
  double nearest = std::min(DistanceToBox(x0, y0, b), DistanceToBox(x1, y1, b));
  for (const double cx : {b.left, b.right}) {
    for (const double cy : {b.top, b.bottom}) {
      nearest = std::min(nearest, PointToSegment(cx, cy, x0, y0, x1, y1));
    }
  }
  return nearest;
}

// Every line, polygon, picture and figure of the densest sheet a school
// prints, 12 x 9 on B5: no figure of the ring comes within a pixel of any
// other thing drawn, its own clock's rim and ticks, its neighbours, the
// brackets and the name header included. A figure is taken as IPAGothic
// draws it: half an em a digit across, ascent and descent 1.001 em down.
TEST(MinuteRingTest, OnTheDensestSheetNoFigureTouchesAnything) {
  const Sheet sheet{.rows = 12, .cols = 9, .area = PrintableArea(PaperSize::kB5, 600, false)};
  const std::vector<std::string> lines =
      Print({.answers = true, .face = {.minute_ring = true, .hand_colours = true}}, sheet).back();
  const SheetGeometry g = ComputeSheetGeometry(sheet.area.width, sheet.area.height, 12, 9);
  const MinuteRing ring = MinuteRingFor(g.r);
  ASSERT_GT(ring.height, 4) << "a ring too small to prove anything";

  std::vector<Box> figures;
  struct Stroke {
    double x0, y0, x1, y1, half;
  };
  std::vector<Stroke> strokes;
  std::vector<Box> solids;  // pictures, polygons with their pen, other text
  // A text's box: half an em a character across (the written times' kana
  // are whole ems, so a time's box is narrower than it; it is no figure).
  const auto AddText = [&](const Text& t, int64_t text_em) {
    const double across = static_cast<double>(t.text.size()) * static_cast<double>(text_em) / 4.0;
    const double down = 1.001 * static_cast<double>(text_em) / 2;
    const Box b{t.x - across, t.y - down, t.x + across, t.y + down};
    // The ring's figures are the digits in the ring's size.
    const bool figure =
        text_em == ring.height && t.text.find_first_not_of("0123456789") == std::string::npos;
    (figure ? figures : solids).push_back(b);
  };
  double half = 0.5;
  double x = 0;
  double y = 0;
  int64_t em = 0;
  for (const std::string& line : lines) {
    const std::vector<int64_t> n = line.starts_with("font ") || line.starts_with("text ")
                                       ? std::vector<int64_t>{}
                                       : Numbers(line);
    if (line.starts_with("pen-width ")) {
      half = std::max<double>(n[0], 1) / 2;
    } else if (line.starts_with("moveto ")) {
      x = static_cast<double>(n[0]);
      y = static_cast<double>(n[1]);
    } else if (line.starts_with("lineto ")) {
      strokes.push_back({x, y, static_cast<double>(n[0]), static_cast<double>(n[1]), half});
      x = static_cast<double>(n[0]);
      y = static_cast<double>(n[1]);
    } else if (line.starts_with("polygon ")) {
      Box b{1e18, 1e18, -1e18, -1e18};
      for (size_t i = 0; i + 1 < n.size(); i += 2) {
        b = {std::min<double>(b.left, n[i]), std::min<double>(b.top, n[i + 1]),
             std::max<double>(b.right, n[i]), std::max<double>(b.bottom, n[i + 1])};
      }
      solids.push_back({b.left - half, b.top - half, b.right + half, b.bottom + half});
    } else if (line.starts_with("stretchdraw ")) {
      solids.push_back({static_cast<double>(n[0]), static_cast<double>(n[1]),
                        static_cast<double>(n[2]), static_cast<double>(n[3])});
    } else if (line.starts_with("font ")) {
      em = std::stoll(line.substr(line.rfind(' ') + 1));
    } else if (line.starts_with("text ")) {
      AddText(Texts({line}).front(), em);
    }
  }
  ASSERT_THAT(figures, SizeIs(12 * 9 * 11));

  for (size_t i = 0; i < figures.size(); ++i) {
    const Box& f = figures[i];
    for (size_t j = i + 1; j < figures.size(); ++j) ASSERT_FALSE(Overlap(f, figures[j])) << i;
    for (const Box& s : solids) ASSERT_FALSE(Overlap(f, s)) << "figure " << i;
    for (const Stroke& s : strokes) {
      // Only strokes near the figure need the fine look.
      const Box near{f.left - 20, f.top - 20, f.right + 20, f.bottom + 20};
      if (!Overlap(near, {std::min(s.x0, s.x1), std::min(s.y0, s.y1), std::max(s.x0, s.x1),
                          std::max(s.y0, s.y1)})) {
        continue;
      }
      ASSERT_GT(SegmentToBox(s.x0, s.y0, s.x1, s.y1, f), s.half + 1) << "figure " << i;
    }
  }
}

// Records the colours set and the brush, which only a coloured face adds.
const std::vector<std::string> kColours = {"pen-color", "brush"};

TEST(HandColoursTest, TheHandsArePointForPointTodaysAndOnlyTheirColoursDiffer) {
  for (const LessonPlan& plan :
       {LessonPlan{}, LessonPlan{.face = {.hands = HandSet::kHour}},
        LessonPlan{.draw_hands = true, .face = {.hands = HandSet::kMinute}}}) {
    LessonPlan coloured = plan;
    coloured.face.hand_colours = true;
    const std::vector<std::string> today = Print(plan).front();
    const std::vector<std::string> lines = Print(coloured).front();
    EXPECT_EQ(Without(lines, kColours), Without(today, kColours));
    EXPECT_NE(lines, today);
  }
  const std::vector<std::string> lines = Print({.face = {.hand_colours = true}}).front();
  // Each clock: the outline and the fill in red, the minute hand in blue,
  // the fill's brush red and white again for the hub disc.
  EXPECT_THAT(LinesOf(lines, "pen-color red"), SizeIs(24));
  EXPECT_THAT(LinesOf(lines, "pen-color blue"), SizeIs(12));
  EXPECT_THAT(LinesOf(lines, "brush solid red"), SizeIs(12));
  EXPECT_THAT(LinesOf(lines, "brush solid white"), SizeIs(12));
  const auto filled = std::find(lines.begin(), lines.end(), "brush solid red");
  ASSERT_NE(filled, lines.end());
  EXPECT_THAT(*std::next(filled), StartsWith("polygon "));  // the hour hand
}

TEST(HandColoursTest, WithTheRingTheNumeralsAreTheHourHandsAndTheFiguresTheMinuteHands) {
  const std::vector<std::string> lines =
      Print({.face = {.minute_ring = true, .hand_colours = true}}, {.rows = 1, .cols = 1}).front();
  EXPECT_THAT(LinesOf(lines, "stretchdraw"), SizeIs(1));  // the name picture only
  std::vector<std::string> written;
  std::string colour = "black";
  for (const std::string& line : lines) {
    if (line.starts_with("font-color ")) colour = line.substr(11);
    if (line.starts_with("text ")) written.push_back(colour + " " + Texts({line}).front().text);
  }
  EXPECT_THAT(written, ElementsAre("red 4", "red 5", "red 6", "red 7", "red 8", "red 9", "red 10",
                                   "red 11", "red 12", "red 1", "red 2", "red 3", "blue 5",
                                   "blue 10", "blue 15", "blue 20", "blue 25", "blue 30", "blue 35",
                                   "blue 40", "blue 45", "blue 50", "blue 55"));
}

TEST(NumeralsTest, QuartersShowFourNumeralsAndNoneShowsNoneAndEverythingElseStays) {
  const std::vector<std::string> today = Print({}).front();
  const std::vector<std::string> quarters =
      Print({.face = {.numerals = NumeralSet::kQuarters}}).front();
  const std::vector<std::string> none = Print({.face = {.numerals = NumeralSet::kNone}}).front();
  std::vector<std::string> today_quarters;
  std::vector<std::string> today_none;
  for (const std::string& line : today) {
    const bool numeral =
        line.starts_with("stretchdraw ") && line.find(" numeral-") != std::string::npos;
    const bool quarter = numeral && (line.ends_with(" numeral-3") || line.ends_with(" numeral-6") ||
                                     line.ends_with(" numeral-9") || line.ends_with(" numeral-12"));
    if (!numeral || quarter) today_quarters.push_back(line);
    if (!numeral) today_none.push_back(line);
  }
  EXPECT_EQ(quarters, today_quarters);
  EXPECT_EQ(none, today_none);
  EXPECT_THAT(LinesOf(quarters, "stretchdraw"), SizeIs(12 * 4 + 1));
}

// Today's sheet of 4 x 3 on A4 has r = 541: the minute hand's pen is
// 6 + 2 (541 div 180) = 12 wide, and no other pen is.
constexpr char kMinutePen[] = "pen-width 12";

TEST(HandsTest, OneHandIsTodaysHandAloneWithTheHubDisc) {
  const std::vector<std::string> today = Print({}).front();
  std::vector<std::string> hour_alone;
  std::vector<std::string> minute_alone;
  for (size_t i = 0; i < today.size(); ++i) {
    // The minute hand: its pen and fourteen moves and lines.
    if (today[i] == kMinutePen) {
      i += 14;
      continue;
    }
    hour_alone.push_back(today[i]);
  }
  for (size_t i = 0; i < today.size(); ++i) {
    // The hour hand: its outline of four records before the minute hand,
    // and its fill of twelve around its brush.
    if (i + 4 < today.size() && today[i + 4] == kMinutePen) {
      i += 3;
      continue;
    }
    if (i + 4 < today.size() && today[i + 4] == "brush solid white") {
      i += 11;
      continue;
    }
    minute_alone.push_back(today[i]);
  }
  ASSERT_LT(hour_alone.size(), today.size());
  ASSERT_LT(minute_alone.size(), today.size());
  EXPECT_EQ(Print({.face = {.hands = HandSet::kHour}}).front(), hour_alone);
  EXPECT_EQ(Print({.face = {.hands = HandSet::kMinute}}).front(), minute_alone);
}

TEST(HandsTest, TheKeyShowsTheSheetsHandsAndTheDrawingSheetAsksForTheNamedOnes) {
  const auto hour = Print({.answers = true, .face = {.hands = HandSet::kHour}});
  ASSERT_THAT(hour, SizeIs(2));
  EXPECT_EQ(Without(hour[1], {"font", "text"}), Without(hour[0], {"time"}));
  // Drawing the hour hand: the minute hand is given, the hour hand's fill
  // is nowhere, and the key has both hands.
  const auto draw = Print({.answers = true, .draw_hands = true, .face = {.hands = HandSet::kHour}});
  EXPECT_THAT(LinesOf(draw[0], kMinutePen), SizeIs(12));
  EXPECT_THAT(LinesOf(draw[0], "brush"), SizeIs(0));
  EXPECT_THAT(LinesOf(draw[0], "polygon"), SizeIs(12));  // the hub discs
  EXPECT_EQ(Without(draw[1], {"font", "text"}),
            Without(Print({.answers = true}).front(), {"time"}));
}

}  // namespace
}  // namespace quorrin
