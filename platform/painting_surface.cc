/*
 * Drops calls that would paint nothing, then forwards the rest to the backend's Paint calls. It
 * remembers the pen and brush last selected, so the backend's Select calls run only when one of
 * them changes.
 */
#include "platform/painting_surface.h"

#include <algorithm>

namespace quorrin {

// Half the advance goes left and half of ascent less descent goes down: advance 10, ascent 8 and
// descent 2 give left at.x - 5 and baseline at.y + 3.
TextOrigin CentredText(Point at, const TextExtent& extent) {
  return {.left = at.x - extent.advance / 2,
          .baseline = at.y + (extent.ascent - extent.descent) / 2};
}

void PaintingSurface::UsePen(const PenState& pen) {
  if (pen_ && pen_->width == pen.width && pen_->color == pen.color) return;
  // Cleared before selecting, so that a SelectPen that throws leaves no pen recorded and the next
  // call selects again.
  pen_.reset();
  SelectPen(pen);
  pen_ = pen;
}

void PaintingSurface::UseBrush(const BrushState& brush) {
  if (brush_ && brush_->style == brush.style && brush_->color == brush.color) return;
  // Cleared first for the same reason as the pen.
  brush_.reset();
  SelectBrush(brush);
  brush_ = brush;
}

void PaintingSurface::Line(Point from, Point to, const PenState& pen) {
  if (from == to) return;
  UsePen(pen);
  PaintLine(from, to);
}

void PaintingSurface::Polygon(std::span<const Point> points, const PenState& pen,
                              const BrushState& brush) {
  const auto same_as_first = [&](Point p) { return p == points.front(); };
  if (points.empty() || std::all_of(points.begin(), points.end(), same_as_first)) return;
  UsePen(pen);
  UseBrush(brush);
  PaintPolygon(points);
}

void PaintingSurface::StretchDraw(const Rect& rect, const Graphic* graphic) {
  if (graphic == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
  PaintPicture(rect, *graphic);
}

void PaintingSurface::Text(Point at, std::string_view text, const FontState& font) {
  if (font.height < 1 || text.empty()) return;
  PaintText(at, text, font);
}

}  // namespace quorrin
