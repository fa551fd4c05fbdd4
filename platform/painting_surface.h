// What every surface that paints a page shares, above its toolkit: which
// calls paint nothing, which pen and brush the toolkit holds, and where
// centred text goes. A backend implements only its toolkit's calls, and each
// is reached only with input that paints something.
#ifndef QUORRIN_PLATFORM_PAINTING_SURFACE_H_
#define QUORRIN_PLATFORM_PAINTING_SURFACE_H_

#include <optional>
#include <span>
#include <string_view>

#include "platform/canvas.h"

namespace quorrin {

// A line of text's size in device pixels, as a face measures it.
struct TextExtent {
  double advance = 0;  // across
  double ascent = 0;   // above the baseline
  double descent = 0;  // below it
};

// Where a line of text starts so that it is centred on the pixel `at`
// names: across on its advance, down on ascent plus descent. In device
// pixels whose integer values are pixel centres, so halves can occur.
struct TextOrigin {
  double left = 0;
  double baseline = 0;
};
TextOrigin CentredText(Point at, const TextExtent& extent);

// Calls that paint nothing are dropped here for every device alike, since
// devices differ on them (Qt's raster engine paints nothing where a PDF
// viewer or a printer shows a dot): a line back to its start, a polygon
// without corners or with all of them in one place, a picture without area
// or without a picture, text under 1 pixel high or without characters.
class PaintingSurface : public Surface {
 public:
  void Line(Point from, Point to, const PenState& pen) final;
  void Polygon(std::span<const Point> points, const PenState& pen, const BrushState& brush) final;
  void StretchDraw(const Rect& rect, const Graphic* graphic) final;
  void Text(Point at, std::string_view text, const FontState& font) final;

 protected:
  // Each is called only when the pen or brush differs from the last one
  // selected, so that a run of lines with one pen selects it once. A
  // backend that throws leaves nothing selected as far as this knows.
  virtual void SelectPen(const PenState& pen) = 0;
  virtual void SelectBrush(const BrushState& brush) = 0;

  // A line between two different points with the selected pen.
  virtual void PaintLine(Point from, Point to) = 0;
  // Filled with the selected brush, outlined with the selected pen; at
  // least two different corners.
  virtual void PaintPolygon(std::span<const Point> points) = 0;
  // Into exactly [left, right) x [top, bottom), which is not empty.
  virtual void PaintPicture(const Rect& rect, const Graphic& graphic) = 0;
  // In font.color, one line, at least 1 pixel high, at least one character.
  virtual void PaintText(Point at, std::string_view text, const FontState& font) = 0;

  // What was selected last, for the Paint calls: each is called only after
  // its SelectPen or SelectBrush.
  const PenState& selected_pen() const { return *pen_; }
  const BrushState& selected_brush() const { return *brush_; }

 private:
  void UsePen(const PenState& pen);
  void UseBrush(const BrushState& brush);

  // What the toolkit holds now; nothing before the first use.
  std::optional<PenState> pen_;
  std::optional<BrushState> brush_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PAINTING_SURFACE_H_
