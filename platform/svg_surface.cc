#include "platform/svg_surface.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "platform/base64.h"
#include "platform/jpeg_graphic.h"
#include "platform/png_encoder.h"

namespace quorrin {
namespace {

// What the layers may hold before they are written: a 100 x 100 sheet's
// document, some 13 MB, is written at once, in the fewest paths.
constexpr size_t kHeldBytes = 16 * 1024 * 1024;

// The longest path data: readers built on libxml2 (librsvg, Inkscape) stop
// at an element of some 10 MB, or at a few megabytes of long elements in a
// row.
constexpr size_t kMostPathBytes = 256 * 1024;

// The kind of layer of pictures and text; a path's kind is "l" (lines) or
// "p" (polygons) and its attributes.
constexpr std::string_view kElementKind = "e";

// After the face asked for, faces that write Japanese: Debian's, Android's
// and ChromeOS's, Apple's, and Windows'.
constexpr char kJapaneseFaces[] =
    "IPAGothic, 'Noto Sans CJK JP', 'Hiragino Kaku Gothic ProN', 'Yu Gothic', 'MS Gothic', "
    "sans-serif";

void Put(std::string& out, int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

// A pair of path coordinates, separated as briefly as SVG allows.
void PutPair(std::string& out, int64_t x, int64_t y) {
  if (x >= 0 && !out.empty() && out.back() != 'm' && out.back() != '"') out += ' ';
  Put(out, x);
  if (y >= 0) out += ' ';
  Put(out, y);
}

// A pixel edge, which in the viewBox lies half a unit before the pixel's
// centre: left = 3 is 2.5.
void PutEdge(std::string& out, int32_t edge) {
  const int64_t value = edge;
  if (value >= 1) {
    Put(out, value - 1);
  } else {
    out += '-';
    Put(out, -value);
  }
  out += ".5";
}

// A number given in thousandths, with no more decimals than it needs.
void PutThousandths(std::string& out, int64_t thousandths) {
  if (thousandths < 0) {
    out += '-';
    thousandths = -thousandths;
  }
  Put(out, thousandths / 1000);
  int64_t fraction = thousandths % 1000;
  if (fraction == 0) return;
  int digits = 3;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  out += '.';
  const std::string shown = std::to_string(fraction);
  out.append(static_cast<size_t>(digits) - shown.size(), '0');
  out += shown;
}

// Millimetres of `pixels` at `dpi`, to the micrometre, in integers so that
// every build writes the same digits.
void PutMillimetres(std::string& out, int32_t pixels, int32_t dpi) {
  PutThousandths(out, (int64_t{pixels} * 25400 * 2 + dpi) / (int64_t{dpi} * 2));
}

// The baseline below a text's centre: half of IPAGothic's ascent less its
// descent, (880 - 121) / 2 thousandths of the em.
void PutBaseline(std::string& out, int32_t centre, int32_t em) {
  PutThousandths(out, int64_t{centre} * 1000 + (int64_t{em} * 759 + 1) / 2);
}

// "#rgb" where each channel's two hex digits are equal, else "#rrggbb":
// black is "#000", white "#fff", red "#f00".
std::string ColourOf(Color color) {
  static constexpr char kHex[] = "0123456789abcdef";
  const uint32_t value = static_cast<uint32_t>(color) & 0xFFFFFFu;
  bool short_form = true;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t channel = (value >> shift) & 0xFFu;
    short_form = short_form && channel >> 4 == (channel & 0xFu);
  }
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) {
    if (!short_form || shift % 8 == 4) text += kHex[(value >> shift) & 0xFu];
  }
  return text;
}

// Text and attribute values. XML 1.0 has no place for the other control
// characters, so they are left out.
void PutEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
}

// A family name inside a CSS string in single quotes.
std::string CssString(std::string_view name) {
  std::string quoted = "'";
  for (const char c : name) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// How far past its points a stroke of `width` may paint: half the width,
// rounded up, and a pixel of smoothing.
int64_t Reach(int32_t width) { return (int64_t{width == 0 ? 1 : width} + 1) / 2 + 1; }

PixelBox BoxAround(std::span<const Point> points, int64_t reach) {
  PixelBox box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    box.left = std::min<int64_t>(box.left, p.x);
    box.top = std::min<int64_t>(box.top, p.y);
    box.right = std::max<int64_t>(box.right, p.x);
    box.bottom = std::max<int64_t>(box.bottom, p.y);
  }
  return {box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
}

// The characters of UTF-8 text: its bytes less its continuation bytes.
int64_t Characters(std::string_view text) {
  int64_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

SvgSurface::SvgSurface(OutputSink& sink, int32_t width, int32_t height, int32_t dpi)
    : sink_(sink), order_(width, height) {
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  PutMillimetres(out, width, dpi);
  out += "mm\" height=\"";
  PutMillimetres(out, height, dpi);
  out += "mm\" viewBox=\"-0.5 -0.5 ";
  Put(out, width);
  out += ' ';
  Put(out, height);
  out += "\">\n<rect x=\"-0.5\" y=\"-0.5\" width=\"";
  Put(out, width);
  out += "\" height=\"";
  Put(out, height);
  // What most elements share is said once, around them all.
  out +=
      "\" fill=\"#fff\"/>\n<g fill=\"none\" fill-rule=\"evenodd\" stroke=\"#000\" "
      "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  sink_.Write(out);
}

void SvgSurface::Finish() {
  Flush(true);
  sink_.Write("</g>\n</svg>\n");
}

void SvgSurface::Flush(bool always) {
  if (!always && held_bytes_ < kHeldBytes) return;
  // Each layer goes as soon as it is written, so that a big page is held
  // about once, not twice.
  for (Layer& layer : layers_) {
    sink_.Write(layer.start);
    sink_.Write(layer.body);
    if (!layer.start.empty()) sink_.Write("\"/>\n");
    std::string().swap(layer.body);
  }
  layers_.clear();
  order_.Clear();
  held_bytes_ = 0;
}

// Each piece says its own pen and brush: as its path's attributes, and in
// the kind of layer it goes into. Black is the group's stroke.
void SvgSurface::SelectPen(const PenState& pen) {
  stroke_.clear();
  if (pen.color != Color::kBlack) stroke_ += " stroke=\"" + ColourOf(pen.color) + '"';
  stroke_ += " stroke-width=\"";
  Put(stroke_, pen.width == 0 ? 1 : pen.width);
  stroke_ += '"';
  line_kind_ = "l" + stroke_;
  polygon_kind_ = "p" + fill_ + stroke_;
}

void SvgSurface::SelectBrush(const BrushState& brush) {
  fill_ = " fill=\"" + ColourOf(brush.color) + '"';
  polygon_kind_ = "p" + fill_ + stroke_;
}

SvgSurface::Layer& SvgSurface::LayerFor(std::string_view kind, const PixelBox& box,
                                        bool may_touch) {
  const int number = order_.Place(kind, box, may_touch);
  if (static_cast<size_t>(number) == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[static_cast<size_t>(number)];
  if (layer.start.empty() && kind[0] != 'e') {
    layer.start = "<path";
    layer.start += kind.substr(1);
    layer.start += " d=\"";
  }
  // A long path takes this piece and no more.
  if (kind[0] != 'e' && layer.body.size() >= kMostPathBytes) order_.Close(number);
  return layer;
}

// Relative moves and lines: a tick is "m dx dy dx dy", and a piece that
// starts where the path's last one ended adds only its end. A path's first
// m is absolute, as if from (0, 0). Strokes of one pen paint the same
// however they are grouped, so lines may cross in a path.
void SvgSurface::PaintLine(Point from, Point to) {
  const std::array<Point, 2> ends{from, to};
  Layer& layer = LayerFor(line_kind_, BoxAround(ends, Reach(selected_pen().width)), true);
  const size_t before = layer.body.size();
  if (layer.body.empty() || from != layer.end) {
    layer.body += 'm';
    PutPair(layer.body, int64_t{from.x} - layer.end.x, int64_t{from.y} - layer.end.y);
  }
  PutPair(layer.body, int64_t{to.x} - from.x, int64_t{to.y} - from.y);
  layer.end = to;
  held_bytes_ += layer.body.size() - before;
  Flush(false);
}

// A path's fill is painted before its outlines, and odd-even filling would
// cut one polygon out of another, so polygons in one path lie apart. After
// "z" relative coordinates go on from the polygon's first point.
void SvgSurface::PaintPolygon(std::span<const Point> points) {
  Layer& layer = LayerFor(polygon_kind_, BoxAround(points, Reach(selected_pen().width)), false);
  const size_t before = layer.body.size();
  layer.body += 'm';
  Point previous = layer.end;
  for (const Point& p : points) {
    PutPair(layer.body, int64_t{p.x} - previous.x, int64_t{p.y} - previous.y);
    previous = p;
  }
  layer.body += 'z';
  layer.end = points[0];
  held_bytes_ += layer.body.size() - before;
  Flush(false);
}

std::string SvgSurface::PictureUrl(const Graphic& graphic, const RgbImage& pixels) {
  std::string url = "data:";
  if (const auto* jpeg = dynamic_cast<const JpegGraphic*>(&graphic)) {
    url += "image/jpeg;base64,";
    const std::span<const uint8_t> file = jpeg->File();
    AppendBase64(url, {reinterpret_cast<const char*>(file.data()), file.size()});
  } else {
    url += "image/png;base64,";
    AppendBase64(url, EncodePng(pixels));
  }
  return url;
}

// Pictures and text are elements of their own, kept in drawing order
// within their run.
void SvgSurface::PaintPicture(const Rect& rect, const Graphic& graphic) {
  const std::string* url = pictures_.Get(
      graphic, [](const Graphic& g, const RgbImage& pixels) { return PictureUrl(g, pixels); });
  if (url == nullptr) return;
  // Smoothing may reach a pixel past the edges.
  const PixelBox box{int64_t{rect.left} - 1, int64_t{rect.top} - 1, int64_t{rect.right},
                     int64_t{rect.bottom}};
  Layer& layer = LayerFor(kElementKind, box, true);
  const size_t before = layer.body.size();
  layer.body += "<image x=\"";
  PutEdge(layer.body, rect.left);
  layer.body += "\" y=\"";
  PutEdge(layer.body, rect.top);
  layer.body += "\" width=\"";
  Put(layer.body, int64_t{rect.right} - rect.left);
  layer.body += "\" height=\"";
  Put(layer.body, int64_t{rect.bottom} - rect.top);
  layer.body += "\" preserveAspectRatio=\"none\" href=\"";
  layer.body += *url;
  layer.body += "\"/>\n";
  held_bytes_ += layer.body.size() - before;
  Flush(false);
}

// Where a face puts its glyphs is the viewer's: the text is taken to reach
// one em across for each character, and an em above and below its centre.
void SvgSurface::PaintText(Point at, std::string_view text, const FontState& font) {
  const int64_t em = font.height;
  const int64_t across = Characters(text) * em / 2 + em;
  const PixelBox box{at.x - across, at.y - em, at.x + across, at.y + em};
  Layer& layer = LayerFor(kElementKind, box, true);
  const size_t before = layer.body.size();
  std::string& out = layer.body;
  out += "<text x=\"";
  Put(out, at.x);
  out += "\" y=\"";
  PutBaseline(out, at.y, font.height);
  out += "\" font-size=\"";
  Put(out, font.height);
  out += "\" font-family=\"";
  PutEscaped(out, font.face.empty() ? std::string(kJapaneseFaces)
                                    : CssString(font.face) + ", " + kJapaneseFaces);
  out += "\" text-anchor=\"middle\" fill=\"";
  out += ColourOf(font.color);
  out += "\" stroke=\"none\">";
  PutEscaped(out, text);
  out += "</text>\n";
  held_bytes_ += layer.body.size() - before;
  Flush(false);
}

}  // namespace quorrin
