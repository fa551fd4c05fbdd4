#include "worksheet/hands.h"

#include <array>

#include "worksheet/angles.h"
#include "worksheet/extended.h"
#include "worksheet/int32.h"
#include "worksheet/point_rules.h"

namespace quorrin {
namespace {

using namespace angles;  // NOLINT: the formulas read best with the bare constants

// The hand angles are measured from twelve o'clock, clockwise; subtracting
// pi/2 turns them into page angles. The terms are added left to right as
// written, since reordering them changes the last bits.
Extended HourAngle(ProblemTime time) { return time.hour * kPiOver6 + time.minute * kPiOver360; }
Extended MinuteAngle(ProblemTime time) { return time.minute * kPiOver30; }

struct HourHand {
  Point p1;  // on the hub, a quarter turn anticlockwise from the hand
  Point p2;  // the tip
  Point p3;  // on the hub, a quarter turn clockwise
};

HourHand HourHandPoints(const SheetGeometry& g, Point c, ProblemTime time) {
  const Extended alpha = HourAngle(time);
  return {
      .p1 = HubPoint(c, alpha - kPi, g.r),
      .p2 = PolarPoint(c, alpha - kPiOver2, (I32(g.u) * 11).value()),
      .p3 = HubPoint(c, alpha, g.r),
  };
}

void DrawHourHandSides(Canvas& canvas, const HourHand& hand) {
  canvas.pen().SetWidth(6);
  canvas.MoveTo(hand.p1);
  canvas.LineTo(hand.p2);
  canvas.LineTo(hand.p3);
}

// Three quarters of the way from the centre to p, truncated in page
// coordinates rather than as an offset from the centre.
Point ThreeQuarters(Point p, Point c) {
  return {((3 * I32(p.x) + c.x) / 4).value(), ((3 * I32(p.y) + c.y) / 4).value()};
}

// A black hand sets no colour, as the window's clock does not.
void SetHandColour(Canvas& canvas, Color colour) {
  if (colour != Color::kBlack) canvas.pen().SetColor(colour);
}
void EndHandColour(Canvas& canvas, Color colour) {
  if (colour != Color::kBlack) canvas.pen().SetColor(Color::kBlack);
}

}  // namespace

void DrawHourHandOutline(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                         Color colour) {
  SetHandColour(canvas, colour);
  DrawHourHandSides(canvas, HourHandPoints(g, centre, time));
  EndHandColour(canvas, colour);
}

void DrawMinuteHand(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                    Color colour) {
  SetHandColour(canvas, colour);
  const I32 u = g.u;
  const I32 tip17 = u * 17;
  const I32 tip16 = tip17 - u;
  const Extended alpha = MinuteAngle(time);
  const auto foot_before = [&](Extended spread) {
    return HubPoint(centre, (alpha - spread) - kPiOver2, g.r);
  };
  const auto foot_after = [&](Extended spread) {
    return HubPoint(centre, (alpha + spread) - kPiOver2, g.r);
  };
  const Point t17 = PolarPoint(centre, alpha - kPiOver2, tip17.value());
  const Point t16 = PolarPoint(centre, alpha - kPiOver2, tip16.value());

  canvas.pen().SetWidth((((I32(g.r) / 60) / 3) * 2 + 6).value());
  // The outer pair, its feet 60 degrees either side, makes the point.
  canvas.MoveTo(foot_before(kPiOver3));
  canvas.LineTo(t17);
  canvas.LineTo(foot_after(kPiOver3));
  // The inner pairs fill the fan and stop one unit short of the point.
  for (Extended spread : {kPiOver4, kPiOver6, kPiOver12}) {
    canvas.MoveTo(foot_before(spread));
    canvas.LineTo(t16);
    canvas.LineTo(foot_after(spread));
  }
  canvas.MoveTo(t16);
  canvas.LineTo(HubPoint(centre, alpha - kPiOver2, g.r));
  EndHandColour(canvas, colour);
}

void FillHourHand(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                  Color colour) {
  const bool coloured = colour != Color::kBlack;
  const HourHand hand = HourHandPoints(g, centre, time);
  SetHandColour(canvas, colour);
  DrawHourHandSides(canvas, hand);
  canvas.brush().Set(BrushStyle::kSolid, coloured ? colour : Color::kWhite);
  const std::array<Point, 3> triangle{hand.p1, hand.p2, hand.p3};
  canvas.Polygon(triangle);
  // The triangle's base runs through the centre; the band wipes its middle.
  canvas.pen().SetWidth(10);
  canvas.pen().SetColor(Color::kWhite);
  canvas.MoveTo(ThreeQuarters(hand.p3, centre));
  canvas.LineTo(ThreeQuarters(hand.p1, centre));
  canvas.pen().SetColor(Color::kBlack);
  canvas.pen().SetWidth(6);
  if (coloured) canvas.brush().Set(BrushStyle::kSolid, Color::kWhite);
}

void DrawHubDisc(Canvas& canvas, const SheetGeometry& g, Point centre) {
  canvas.pen().SetWidth(6);
  std::array<Point, 12> corners;
  for (int k = 1; k <= 12; ++k) corners[k - 1] = HubPoint(centre, k * kPiOver6, g.r);
  canvas.Polygon(corners);
}

}  // namespace quorrin
