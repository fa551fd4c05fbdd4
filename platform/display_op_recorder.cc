/*
 * Turns each call the canvas reports into exactly one DisplayOp and passes it to record_. Every
 * method reuses op_: Fresh resets it to the call's kind, and the method fills in only its own
 * fields. Pen, brush and font assignments arrive as records of their own, so the drawing calls
 * drop those arguments. Line keeps only its end point, because a lineto record carries nothing
 * else.
 */
#include "platform/display_op_recorder.h"

namespace quorrin {

using Kind = DisplayOp::Kind;

DisplayOp& DisplayOpRecorder::Fresh(Kind kind) {
  // Emptied rather than replaced, so the buffers keep their room; a copy of
  // the op then carries nothing of the calls before it.
  op_.kind = kind;
  op_.value = 0;
  op_.color = Color::kBlack;
  op_.brush = {};
  op_.points.clear();
  op_.rect = {};
  op_.graphic = nullptr;
  op_.font.face.clear();
  op_.font.height = 0;
  op_.text.clear();
  return op_;
}

void DisplayOpRecorder::PenWidthAssigned(int32_t value) {
  Fresh(Kind::kPenWidth).value = value;
  record_(op_);
}

void DisplayOpRecorder::PenColorAssigned(Color color) {
  Fresh(Kind::kPenColor).color = color;
  record_(op_);
}

void DisplayOpRecorder::BrushAssigned(const BrushState& brush) {
  Fresh(Kind::kBrush).brush = brush;
  record_(op_);
}

// The face is assigned into the existing string, which keeps its room.
void DisplayOpRecorder::FontAssigned(const FontState& font) {
  Fresh(Kind::kFont).font.face.assign(font.face);
  op_.font.height = font.height;
  record_(op_);
}

void DisplayOpRecorder::FontColorAssigned(Color color) {
  Fresh(Kind::kFontColor).color = color;
  record_(op_);
}

void DisplayOpRecorder::RecordAt(Kind kind, Point p) {
  Fresh(kind).points.push_back(p);
  record_(op_);
}

void DisplayOpRecorder::MovedTo(Point to) { RecordAt(Kind::kMoveTo, to); }

void DisplayOpRecorder::Line(Point /*from*/, Point to, const PenState& /*pen*/) {
  RecordAt(Kind::kLineTo, to);
}

void DisplayOpRecorder::Polygon(std::span<const Point> points, const PenState& /*pen*/,
                                const BrushState& /*brush*/) {
  Fresh(Kind::kPolygon).points.assign(points.begin(), points.end());
  record_(op_);
}

void DisplayOpRecorder::StretchDraw(const Rect& rect, const Graphic* graphic) {
  Fresh(Kind::kStretchDraw).rect = rect;
  op_.graphic = graphic;
  record_(op_);
}

void DisplayOpRecorder::Text(Point at, std::string_view text, const FontState& /*font*/) {
  Fresh(Kind::kText).points.push_back(at);
  op_.text.assign(text);
  record_(op_);
}

}  // namespace quorrin
