/*
 * Draws the painting surface's lines, polygons, pictures and text with GDI onto one device
 * context. The constructor saves the fill mode, stretch mode and brush origin it changes. The
 * destructor releases the pen and brush selections first, so the context's own objects are back
 * before the saved settings are restored. Pictures reach GDI as bottom-up 24-bit DIBs built per
 * graphic through GdiPictures, and each text call makes, selects and drops its own font.
 */
#include "platform/win32/gdi_surface_win32.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/errors.h"
#include "platform/win32/font_faces_win32.h"
#include "platform/win32/text_win32.h"

namespace quorrin {
namespace {

// Color holds 0xRRGGBB and COLORREF holds 0x00BBGGRR, so the bytes are split and regrouped:
// 0xFF8000 becomes RGB(255, 128, 0).
COLORREF ToColorRef(Color color) {
  const auto rgb = static_cast<uint32_t>(color);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

[[noreturn]] void ThrowGdiFailure(const char* what) {
  // Must run straight after the failing call, before another call changes the last error. A
  // creation call that failed without setting it is reported as out of memory.
  const DWORD code = GetLastError();
  throw Error(std::string(what) + ": " + SystemMessage(code != 0 ? code : ERROR_NOT_ENOUGH_MEMORY));
}

// The image's rows are read top-down as unpadded RGB triples, width * 3 bytes apart.
GdiPictures::Dib MakeDib(const Graphic& /*graphic*/, const RgbImage& image) {
  const auto width = static_cast<size_t>(image.width);
  const auto height = static_cast<size_t>(image.height);
  GdiPictures::Dib dib;
  BITMAPINFOHEADER& header = dib.info.bmiHeader;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = image.width;
  header.biHeight = image.height;  // positive: bottom-up, which every driver takes
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each DIB row is padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, stored in 16.
  const size_t stride = (width * 3 + 3) / 4 * 4;
  dib.bits.assign(stride * height, 0);
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* from = image.pixels.data() + y * width * 3;
    // Row y of the image lands in row height - 1 - y of the bottom-up DIB, and red and blue swap
    // places for BGR.
    uint8_t* to = dib.bits.data() + (height - 1 - y) * stride;
    for (size_t x = 0; x < width; ++x) {
      to[x * 3 + 0] = from[x * 3 + 2];
      to[x * 3 + 1] = from[x * 3 + 1];
      to[x * 3 + 2] = from[x * 3 + 0];
    }
  }
  return dib;
}

}  // namespace

const GdiPictures::Dib* GdiPictures::DibOf(const Graphic& graphic) {
  return cache_.Get(graphic, MakeDib);
}

GdiSurface::GdiSurface(HDC dc, GdiPictures& pictures)
    : dc_(dc),
      pictures_(pictures),
      fill_mode_(dc, SetPolyFillMode, ALTERNATE),
      // HALFTONE averages the source pixels that fall on one device pixel
      // (a numeral shrinks to a few dozen pixels on a full sheet); it needs
      // the brush origin set afterwards.
      stretch_mode_(dc, SetStretchBltMode, HALFTONE) {
  // Set after HALFTONE, as that mode needs, with the old origin kept for the destructor.
  SetBrushOrgEx(dc_, 0, 0, &brush_origin_);
}

// The saved fill and stretch modes are restored afterwards, when the members are destroyed in
// reverse order.
GdiSurface::~GdiSurface() {
  // Our pen and brush go first, putting the context's own back.
  pen_.reset();
  brush_.reset();
  SetBrushOrgEx(dc_, brush_origin_.x, brush_origin_.y, nullptr);
}

// Width 0 is drawn one pixel wide.
void GdiSurface::SelectPen(const PenState& pen) {
  const LOGBRUSH colour{.lbStyle = BS_SOLID, .lbColor = ToColorRef(pen.color), .lbHatch = 0};
  const DWORD width = pen.width == 0 ? 1 : static_cast<DWORD>(pen.width);
  ScopedHPEN made(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width,
                               &colour, 0, nullptr));
  // If creation fails, the previous pen stays selected and pen_ is untouched.
  if (!made) ThrowGdiFailure("ExtCreatePen");
  // The old selection goes first, putting the context's own pen back, so the new Selection records
  // that pen as the one to restore.
  pen_.reset();
  pen_.emplace(dc_, std::move(made));
  if (!pen_->ok()) {
    // Dropping the failed selection deletes the new pen, and nothing of ours stays selected.
    pen_.reset();
    ThrowGdiFailure("SelectObject");
  }
}

void GdiSurface::SelectBrush(const BrushState& brush) {
  // kSolid is the only style there is.
  ScopedHBRUSH made(CreateSolidBrush(ToColorRef(brush.color)));
  if (!made) ThrowGdiFailure("CreateSolidBrush");
  // As in SelectPen: the context's own brush is back before the new one records it.
  brush_.reset();
  brush_.emplace(dc_, std::move(made));
  if (!brush_->ok()) {
    brush_.reset();
    ThrowGdiFailure("SelectObject");
  }
}

void GdiSurface::PaintLine(Point from, Point to) {
  // Leaves the current position at `to`.
  MoveToEx(dc_, from.x, from.y, nullptr);
  LineTo(dc_, to.x, to.y);
}

void GdiSurface::PaintPolygon(std::span<const Point> points) {
  // Polygon takes an int count, so a longer list is dropped rather than truncated.
  if (points.size() > static_cast<size_t>(INT_MAX)) return;
  std::vector<POINT> corners(points.size());
  std::transform(points.begin(), points.end(), corners.begin(), [](Point p) {
    return POINT{p.x, p.y};
  });
  ::Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
}

void GdiSurface::PaintPicture(const Rect& rect, const Graphic& graphic) {
  // In 64 bits: right - left can overflow 32. A rectangle wider than GDI's
  // coordinates reach is nothing a page can show.
  const int64_t width = int64_t{rect.right} - rect.left;
  const int64_t height = int64_t{rect.bottom} - rect.top;
  if (width > INT_MAX || height > INT_MAX) return;
  const GdiPictures::Dib* dib = pictures_.DibOf(graphic);
  // A graphic with no DIB draws nothing.
  if (dib == nullptr) return;
  StretchDIBits(dc_, rect.left, rect.top, static_cast<int>(width), static_cast<int>(height), 0, 0,
                dib->info.bmiHeader.biWidth, dib->info.bmiHeader.biHeight, dib->bits.data(),
                &dib->info, DIB_RGB_COLORS, SRCCOPY);
}

void GdiSurface::PaintText(Point at, std::string_view text, const FontState& font) {
  LOGFONTW face{};
  // lfHeight is negated so that the height asked for is the character's.
  face.lfHeight = -font.height;  // negative: the character height, not the cell's
  face.lfWeight = FW_NORMAL;
  face.lfCharSet = DEFAULT_CHARSET;
  face.lfQuality = ANTIALIASED_QUALITY;
  // A face the system lacks gets a Japanese stand-in, as the window's do.
  const std::wstring name = InstalledFace(WideFromUtf8(font.face), DEFAULT_CHARSET);
  name.copy(face.lfFaceName, LF_FACESIZE - 1);
  ScopedHFONT made(CreateFontIndirectW(&face));
  if (!made) ThrowGdiFailure("CreateFontIndirectW");
  // The font is selected before measuring, so the extent and metrics are the new font's.
  const Selection<ScopedHFONT> selected(dc_, std::move(made));
  const SavedSetting<int> background(dc_, SetBkMode, TRANSPARENT);
  const COLORREF colour = SetTextColor(dc_, ToColorRef(font.color));
  // With baseline alignment, TextOutW's y is the baseline that CentredText returns.
  const UINT align = SetTextAlign(dc_, TA_LEFT | TA_BASELINE);
  const std::wstring wide = WideFromUtf8(text);
  const int length = static_cast<int>(wide.size());
  SIZE extent{};
  TEXTMETRICW metrics{};
  GetTextExtentPoint32W(dc_, wide.c_str(), length, &extent);
  GetTextMetricsW(dc_, &metrics);
  const TextOrigin origin = CentredText(at, {.advance = static_cast<double>(extent.cx),
                                             .ascent = static_cast<double>(metrics.tmAscent),
                                             .descent = static_cast<double>(metrics.tmDescent)});
  // Whole pixels: a left of 10.2 starts at 11, a baseline of 20.7 sits on row 20.
  const int x = static_cast<int>(std::ceil(origin.left));
  const int y = static_cast<int>(std::floor(origin.baseline));
  TextOutW(dc_, x, y, wide.c_str(), length);
  // Alignment and colour are put back here; the background mode and the font follow when
  // `background` and then `selected` go out of scope.
  SetTextAlign(dc_, align);
  SetTextColor(dc_, colour);
}

}  // namespace quorrin
