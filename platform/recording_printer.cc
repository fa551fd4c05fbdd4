#include "platform/recording_printer.h"

namespace quorrin {

using Kind = DisplayOp::Kind;

Surface& RecordingPrinter::OpenJob() {
  Record({.kind = Kind::kBeginDoc});
  return recorder_;
}

void RecordingPrinter::CloseJob() {
  RunAbortProc();
  Record({.kind = Kind::kEndDoc});
  ++completed_jobs_;
}

DisplayOp& RecordingPrinter::Recorder::Fresh(Kind kind) {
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

void RecordingPrinter::Recorder::PenWidthAssigned(int32_t value) {
  Fresh(Kind::kPenWidth).value = value;
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::PenColorAssigned(Color color) {
  Fresh(Kind::kPenColor).color = color;
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::BrushAssigned(const BrushState& brush) {
  Fresh(Kind::kBrush).brush = brush;
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::FontAssigned(const FontState& font) {
  Fresh(Kind::kFont).font.face.assign(font.face);
  op_.font.height = font.height;
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::RecordAt(Kind kind, Point p) {
  Fresh(kind).points.push_back(p);
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::MovedTo(Point to) { RecordAt(Kind::kMoveTo, to); }

void RecordingPrinter::Recorder::Line(Point /*from*/, Point to, const PenState& /*pen*/) {
  RecordAt(Kind::kLineTo, to);
}

void RecordingPrinter::Recorder::Polygon(std::span<const Point> points, const PenState& /*pen*/,
                                         const BrushState& /*brush*/) {
  Fresh(Kind::kPolygon).points.assign(points.begin(), points.end());
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::StretchDraw(const Rect& rect, const Graphic* graphic) {
  Fresh(Kind::kStretchDraw).rect = rect;
  op_.graphic = graphic;
  printer_.Record(op_);
}

void RecordingPrinter::Recorder::Text(Point at, std::string_view text, const FontState& /*font*/) {
  Fresh(Kind::kText).points.push_back(at);
  op_.text.assign(text);
  printer_.Record(op_);
}

}  // namespace quorrin
