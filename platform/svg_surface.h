// The page surface that writes one SVG document, for browsers, web pages and
// drawing programs. It needs no toolkit, so every build has it.
#ifndef QUORRIN_PLATFORM_SVG_SURFACE_H_
#define QUORRIN_PLATFORM_SVG_SURFACE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/output_sink.h"
#include "platform/paint_layers.h"
#include "platform/painting_surface.h"
#include "platform/picture_cache.h"

namespace quorrin {

// The document's viewBox is the printable area in device pixels, shifted by
// half a pixel so that a point (x, y) names the centre of pixel (x, y), as
// on the Qt surface; its width and height are the area's physical size in
// millimetres, so it prints and imports at true size. A white rectangle
// covers the area first; nothing reaches outside it.
//
// Lines are stroked with round caps and joins, in the pen's colour,
// `width` device pixels across (width 0 as 1). Polygons are filled with the
// brush (odd-even rule) and outlined with the pen. Lines of one pen are
// pieces of one path, and so are polygons of one pen and brush that lie
// apart: a sheet of many clocks is a handful of paths, not several per
// clock. The page looks as if each call had been painted in turn, since a
// piece joins a path only where nothing drawn after that path lies under it
// (PaintLayers).
//
// Pictures are embedded where they are drawn, each an <image> of its own
// (a JPEG picture as its own file, any other as a PNG), scaled on each
// axis into exactly [left, right) x [top, bottom), smoothed as the renderer
// smooths pictures. Browsers restyle and load a picture that is referenced
// (<use>) once for every reference; a numeral's PNG is a few hundred bytes.
//
// Text asks for its face and then Japanese Gothic faces, in the font's
// colour, centred across on its advance (text-anchor middle) and down on
// IPAGothic's ascent and descent, whichever face the viewer finds (see
// canvas.h): renderers place a "central" baseline too differently to rely
// on.
//
// The document is written into `sink` some 16 MB at a time, so that a
// huge page does not sit in memory whole; the sink's piece is the printer's to
// commit or roll back. Every number is an integer or a fixed decimal, so
// that every build writes the same bytes. Throws what the sink throws.
class SvgSurface final : public PaintingSurface {
 public:
  // Writes the document's start. width and height are the printable area
  // in device pixels, at least 1 each, at `dpi` (at least 1).
  SvgSurface(OutputSink& sink, int32_t width, int32_t height, int32_t dpi);
  SvgSurface(const SvgSurface&) = delete;
  SvgSurface& operator=(const SvgSurface&) = delete;

  // Writes the document's end and everything still held.
  void Finish();

 private:
  // A path, or a run of pictures and text, in painting order.
  struct Layer {
    std::string start;  // "<path ... d=\"" for a path, empty for a run
    std::string body;
    Point end{};  // where a path's relative coordinates go on from
  };

  void SelectPen(const PenState& pen) override;
  void SelectBrush(const BrushState& brush) override;
  void PaintLine(Point from, Point to) override;
  void PaintPolygon(std::span<const Point> points) override;
  void PaintPicture(const Rect& rect, const Graphic& graphic) override;
  void PaintText(Point at, std::string_view text, const FontState& font) override;

  // The layer that a piece over `box` goes into, made if new.
  Layer& LayerFor(std::string_view kind, const PixelBox& box, bool may_touch);
  static std::string PictureUrl(const Graphic& graphic, const RgbImage& pixels);
  // Once the layers hold some 16 MB, or `always`: writes them out, in
  // order, and starts afresh above them.
  void Flush(bool always);

  OutputSink& sink_;
  std::string stroke_;        // the selected pen's attributes
  std::string fill_;          // the selected brush's
  std::string line_kind_;     // the layer kind of a line with the pen
  std::string polygon_kind_;  // of a polygon with the pen and brush
  PaintLayers order_;
  std::vector<Layer> layers_;
  size_t held_bytes_ = 0;
  PictureCache<std::string> pictures_;  // each picture's data: URL
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SVG_SURFACE_H_
