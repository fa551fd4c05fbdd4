// A page drawn onto two surfaces at once, call for call.
#ifndef QUORRIN_PLATFORM_TEE_SURFACE_H_
#define QUORRIN_PLATFORM_TEE_SURFACE_H_

#include "platform/canvas.h"

namespace quorrin {

// Every call goes to `first`, then to `second`; a call that throws on the
// first never reaches the second. Both must outlive the tee.
class TeeSurface final : public Surface {
 public:
  TeeSurface(Surface& first, Surface& second) : first_(first), second_(second) {}

  void PenWidthAssigned(int32_t value) override {
    first_.PenWidthAssigned(value);
    second_.PenWidthAssigned(value);
  }
  void PenColorAssigned(Color color) override {
    first_.PenColorAssigned(color);
    second_.PenColorAssigned(color);
  }
  void BrushAssigned(const BrushState& brush) override {
    first_.BrushAssigned(brush);
    second_.BrushAssigned(brush);
  }
  void FontAssigned(const FontState& font) override {
    first_.FontAssigned(font);
    second_.FontAssigned(font);
  }
  void FontColorAssigned(Color color) override {
    first_.FontColorAssigned(color);
    second_.FontColorAssigned(color);
  }
  void MovedTo(Point to) override {
    first_.MovedTo(to);
    second_.MovedTo(to);
  }
  void Line(Point from, Point to, const PenState& pen) override {
    first_.Line(from, to, pen);
    second_.Line(from, to, pen);
  }
  void Polygon(std::span<const Point> points, const PenState& pen,
               const BrushState& brush) override {
    first_.Polygon(points, pen, brush);
    second_.Polygon(points, pen, brush);
  }
  void StretchDraw(const Rect& rect, const Graphic* graphic) override {
    first_.StretchDraw(rect, graphic);
    second_.StretchDraw(rect, graphic);
  }
  void Text(Point at, std::string_view text, const FontState& font) override {
    first_.Text(at, text, font);
    second_.Text(at, text, font);
  }

 private:
  Surface& first_;
  Surface& second_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_TEE_SURFACE_H_
