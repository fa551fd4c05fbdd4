// The page surface of the Qt backend: what the sheet draws, painted with a
// QPainter onto an image, a PDF or a printer page.
#ifndef QUORRIN_PLATFORM_QT_QT_SURFACE_H_
#define QUORRIN_PLATFORM_QT_QT_SURFACE_H_

#include <QFont>
#include <QPainter>
#include <QSize>
#include <optional>

#include "platform/canvas.h"
#include "platform/painting_surface.h"
#include "platform/qt/graphic_images.h"

namespace quorrin {

// Paints in device pixels of the printable area. The painter must be active
// and set up by the page's owner so that one painter unit is one device
// pixel and the origin is the printable area's top-left corner; `page` is
// the printable area's size in device pixels, and nothing is painted outside
// it. The surface sets the painter's render hints (antialiasing, smooth and
// lossless pictures) and clip, and owns its pen and brush from then on.
//
// Geometry. Qt's coordinates run along pixel edges; ours name pixels. A
// point (x, y) is therefore painted at the centre of pixel (x, y), Qt's
// (x + 0.5, y + 0.5), so that a one-pixel line at y fills row y and a wide
// line is centred on the pixels it was given. A rectangle is edges already:
// [left, right) x [top, bottom) covers exactly those pixels.
//
// Pens are solid, with round caps and round joins, `width` device pixels
// across and centred on the line or the polygon's edge. Width 0 paints one
// pixel wide, as width 1 does: a zero-width (cosmetic) pen in Qt would mean
// one pixel of whatever device shows the PDF, a different line on screen and
// on paper.
//
// What paints nothing is dropped before it reaches Qt (PaintingSurface):
// a sheet with a clock radius of 0 is made of such calls.
//
// Text is written with the face it asks for when that face is installed and
// with IPAGothic otherwise, `height` device pixels to the em, black and
// antialiased, with no box behind it. It is centred across on its advance
// width and down on the face's ascent plus descent, about the centre of the
// pixel it was given. A height below 1 writes nothing. Fonts come through
// the application: writing text without a QGuiApplication throws Error.
//
// Polygons are filled with the brush (odd-even rule), then outlined with the
// pen. Pictures are opaque, each axis scaled on its own, filtered
// bilinearly; a graphic without pixels draws nothing.
class QtSurface final : public PaintingSurface {
 public:
  QtSurface(QPainter& painter, QSize page, GraphicImages& images);
  QtSurface(const QtSurface&) = delete;
  QtSurface& operator=(const QtSurface&) = delete;

 private:
  void SelectPen(const PenState& pen) override;
  void SelectBrush(const BrushState& brush) override;
  void PaintLine(Point from, Point to) override;
  void PaintPolygon(std::span<const Point> points) override;
  void PaintPicture(const Rect& rect, const Graphic& graphic) override;
  void PaintText(Point at, std::string_view text, const FontState& font) override;

  const QFont& FontFor(const FontState& font);

  QPainter& painter_;
  GraphicImages& images_;
  // The last font asked for and what it resolved to.
  std::optional<FontState> font_;
  QFont qfont_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_QT_SURFACE_H_
