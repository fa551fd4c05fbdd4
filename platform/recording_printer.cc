#include "platform/recording_printer.h"

namespace quorrin {

using Kind = DisplayOp::Kind;

Surface& RecordingPrinter::OpenJob() {
  ops_.push_back({.kind = Kind::kBeginDoc});
  return recorder_;
}

void RecordingPrinter::CloseJob() {
  RunAbortProc();
  ops_.push_back({.kind = Kind::kEndDoc});
  ++completed_jobs_;
}

void RecordingPrinter::Recorder::PenWidthAssigned(int32_t value) {
  ops_.push_back({.kind = Kind::kPenWidth, .value = value});
}

void RecordingPrinter::Recorder::PenColorAssigned(Color color) {
  ops_.push_back({.kind = Kind::kPenColor, .color = color});
}

void RecordingPrinter::Recorder::BrushAssigned(const BrushState& brush) {
  ops_.push_back({.kind = Kind::kBrush, .brush = brush});
}

void RecordingPrinter::Recorder::MovedTo(Point to) {
  ops_.push_back({.kind = Kind::kMoveTo, .points = {to}});
}

void RecordingPrinter::Recorder::Line(Point /*from*/, Point to, const PenState& /*pen*/) {
  ops_.push_back({.kind = Kind::kLineTo, .points = {to}});
}

void RecordingPrinter::Recorder::Polygon(std::span<const Point> points, const PenState& /*pen*/,
                                         const BrushState& /*brush*/) {
  ops_.push_back({.kind = Kind::kPolygon, .points = {points.begin(), points.end()}});
}

void RecordingPrinter::Recorder::StretchDraw(const Rect& rect, const Graphic* graphic) {
  ops_.push_back({.kind = Kind::kStretchDraw, .rect = rect, .graphic = graphic});
}

}  // namespace quorrin
