// The page surface of the Win32 backend: what the sheet draws, drawn with
// GDI onto a printer's page (or, in tests, a memory bitmap).
#ifndef QUORRIN_PLATFORM_WIN32_GDI_SURFACE_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_GDI_SURFACE_WIN32_H_

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/painting_surface.h"
#include "platform/picture_cache.h"
#include "platform/win32/gdi_handles_win32.h"

namespace quorrin {

// The pictures as device-independent bitmaps, made the first time each is
// drawn.
class GdiPictures {
 public:
  struct Dib {
    BITMAPINFO info{};
    std::vector<uint8_t> bits;  // bottom-up rows of BGR, padded to 4 bytes
  };
  // Null when the graphic's pixels do not make a picture. Throws what
  // Pixels() throws.
  const Dib* DibOf(const Graphic& graphic);

 private:
  PictureCache<Dib> cache_;
};

// Draws in device pixels of the printable area on `dc`, whose origin must be
// the printable area's top-left corner (a printer DC's is), one logical unit
// a device pixel.
//
// Pens are geometric, solid, with round caps and joins, `width` device
// pixels across (width 0 draws one pixel wide, as on Linux). Polygons are
// filled with the brush by the odd-even rule, then outlined with the pen.
// Pictures are stretched opaquely, each axis on its own, into exactly
// [left, right) x [top, bottom), with GDI's HALFTONE filter.
//
// Text is black, written with the face asked for (GDI substitutes its own
// when that face is missing), centred on its point across on its advance
// and down on ascent plus descent, with nothing painted behind it.
//
// What draws nothing is dropped before it reaches GDI (PaintingSurface), as
// on Linux. Text is placed on whole pixels: from the first at or right of
// the centred left end, on the row at or above the centred baseline.
//
// The surface selects its own pen and brush into `dc` and changes its fill
// and stretch modes; all of it is put back, and every object it made is
// deleted, when it is destroyed. A pen or brush that GDI cannot make
// throws Error with the system's message; nothing is left selected.
class GdiSurface final : public PaintingSurface {
 public:
  GdiSurface(HDC dc, GdiPictures& pictures);
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;
  ~GdiSurface() override;

 private:
  void SelectPen(const PenState& pen) override;
  void SelectBrush(const BrushState& brush) override;
  void PaintLine(Point from, Point to) override;
  void PaintPolygon(std::span<const Point> points) override;
  void PaintPicture(const Rect& rect, const Graphic& graphic) override;
  void PaintText(Point at, std::string_view text, const FontState& font) override;

  HDC dc_;
  GdiPictures& pictures_;
  SavedSetting<int> fill_mode_;
  SavedSetting<int> stretch_mode_;
  POINT brush_origin_{};
  // Our pen and brush while they are selected.
  std::optional<Selection<ScopedHPEN>> pen_;
  std::optional<Selection<ScopedHBRUSH>> brush_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_GDI_SURFACE_WIN32_H_
