// The page surface that writes one SVG document, for browsers, web pages and
// drawing programs. It needs no toolkit, so every build has it.
#ifndef QUORRIN_PLATFORM_SVG_SURFACE_H_
#define QUORRIN_PLATFORM_SVG_SURFACE_H_

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/output_sink.h"
#include "platform/painting_surface.h"
#include "platform/picture_cache.h"

namespace quorrin {

// The document's viewBox is the printable area in device pixels, shifted by
// half a pixel so that a point (x, y) names the centre of pixel (x, y), as
// on the Qt surface; its width and height are the area's physical size in
// millimetres, so it prints and imports at true size. A white rectangle
// covers the area first; nothing reaches outside it.
//
// Lines are stroked with round caps and joins, in black or white, `width`
// device pixels across (width 0 as 1). A run of lines with one pen is one
// path, whose pieces join up where one starts at the last one's end; the
// drawing order is kept exactly. Polygons are filled with the brush (odd-even
// rule) and outlined with the pen.
//
// Pictures are embedded once each, where they are first drawn: a JPEG
// picture as its own file, any other as a PNG. They are drawn by reference,
// scaled on each axis into exactly [left, right) x [top, bottom), smoothed
// as the renderer smooths pictures.
//
// Text asks for its face and then Japanese Gothic faces, black, centred
// across on its advance (text-anchor middle) and down on IPAGothic's ascent
// and descent, whichever face the viewer finds (see canvas.h): renderers
// place a "central" baseline too differently to rely on.
//
// The document is written into `sink` as it is drawn, in pieces of about
// 64 KB, so that a large page does not sit in memory; the sink's piece is
// the printer's to commit or roll back. Throws what the sink throws.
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
  void SelectPen(const PenState& pen) override;
  void SelectBrush(const BrushState& brush) override;
  void PaintLine(Point from, Point to) override;
  void PaintPolygon(std::span<const Point> points) override;
  void PaintPicture(const Rect& rect, const Graphic& graphic) override;
  void PaintText(Point at, std::string_view text, const FontState& font) override;

  // The picture's symbol, written the first time the picture is drawn.
  std::string DefinePicture(const Graphic& graphic, const RgbImage& pixels);
  void WriteStroke();
  void EndPath();
  void Flush(bool always);

  OutputSink& sink_;
  std::string out_;  // not yet written to the sink
  bool path_open_ = false;
  Point path_end_{};                    // where the open path's last piece ended
  PictureCache<std::string> pictures_;  // each picture's symbol id
  int pictures_defined_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_SVG_SURFACE_H_
