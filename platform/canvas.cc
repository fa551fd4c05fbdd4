/*
 * Passes the drawing state's setters and the canvas's drawing calls through to the attached
 * surface. While a surface is attached, each assignment is reported as it is made and each drawing
 * call is passed on and counted. Every 64th counted call runs the yield hook.
 */
#include "platform/canvas.h"

#include <utility>

#include "platform/errors.h"

namespace quorrin {
namespace {

// A clock is a few hundred drawing calls, so this yields several times per
// clock without making the calls themselves noticeably dearer.
constexpr uint32_t kCallsPerYield = 64;

}  // namespace

void Pen::SetWidth(int32_t width) {
  if (canvas_.surface_ != nullptr) canvas_.surface_->PenWidthAssigned(width);
  // A negative width has already been reported above, but the stored width keeps its last value.
  if (width >= 0) state_.width = width;
}

void Pen::SetColor(Color color) {
  if (canvas_.surface_ != nullptr) canvas_.surface_->PenColorAssigned(color);
  state_.color = color;
}

void Brush::Set(BrushStyle style, Color color) {
  state_ = {style, color};
  if (canvas_.surface_ != nullptr) canvas_.surface_->BrushAssigned(state_);
}

void Font::Set(std::string face, int32_t height) {
  // The check comes first, so a rejected face changes nothing and reports nothing.
  if (face.find_first_of("\r\n") != std::string::npos) {
    throw Error("a font face cannot hold a line break");
  }
  state_.face = std::move(face);
  state_.height = height;
  if (canvas_.surface_ != nullptr) canvas_.surface_->FontAssigned(state_);
}

void Font::SetColor(Color color) {
  state_.color = color;
  if (canvas_.surface_ != nullptr) canvas_.surface_->FontColorAssigned(color);
}

void Canvas::MoveTo(int32_t x, int32_t y) {
  position_ = {x, y};
  if (surface_ != nullptr) surface_->MovedTo(position_);
}

void Canvas::LineTo(int32_t x, int32_t y) {
  const Point to{x, y};
  if (surface_ != nullptr) {
    surface_->Line(position_, to, pen_.state());
    CountDrawingCall();
  }
  // The position moves even with no page attached.
  position_ = to;
}

void Canvas::Polygon(std::span<const Point> points) {
  if (surface_ == nullptr || points.empty()) return;
  surface_->Polygon(points, pen_.state(), brush_.state());
  CountDrawingCall();
}

void Canvas::StretchDraw(const Rect& rect, const Graphic* graphic) {
  if (surface_ == nullptr) return;
  surface_->StretchDraw(rect, graphic);
  CountDrawingCall();
}

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  // Checked before the surface, so a line break throws even when nothing would be drawn.
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    throw Error("text with a line break cannot be written as one line");
  }
  if (surface_ == nullptr) return;
  surface_->Text({x, y}, text, font_.state());
  CountDrawingCall();
}

void Canvas::CountDrawingCall() {
  // With no yield hook the count stands still; otherwise the 64th call since the last yield resets
  // it and yields.
  if (!yield_ || ++calls_since_yield_ < kCallsPerYield) return;
  calls_since_yield_ = 0;
  yield_();
}

}  // namespace quorrin
