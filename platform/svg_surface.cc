#include "platform/svg_surface.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "platform/base64.h"
#include "platform/jpeg_graphic.h"
#include "platform/png_encoder.h"

namespace quorrin {
namespace {

constexpr size_t kFlushBytes = 64 * 1024;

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

const char* ColourOf(Color color) {
  switch (color) {
    case Color::kWhite:
      return "#fff";
    case Color::kRed:
      return "#f00";
    case Color::kBlue:
      return "#00f";
    case Color::kBlack:
      break;
  }
  return "#000";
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

}  // namespace

SvgSurface::SvgSurface(OutputSink& sink, int32_t width, int32_t height, int32_t dpi) : sink_(sink) {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  PutMillimetres(out_, width, dpi);
  out_ += "mm\" height=\"";
  PutMillimetres(out_, height, dpi);
  out_ += "mm\" viewBox=\"-0.5 -0.5 ";
  Put(out_, width);
  out_ += ' ';
  Put(out_, height);
  out_ += "\">\n<rect x=\"-0.5\" y=\"-0.5\" width=\"";
  Put(out_, width);
  out_ += "\" height=\"";
  Put(out_, height);
  // What most elements share is said once, around them all.
  out_ +=
      "\" fill=\"#fff\"/>\n<g fill=\"none\" fill-rule=\"evenodd\" stroke=\"#000\" "
      "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
}

void SvgSurface::Finish() {
  EndPath();
  out_ += "</g>\n</svg>\n";
  Flush(true);
}

void SvgSurface::Flush(bool always) {
  if (out_.empty() || (!always && out_.size() < kFlushBytes)) return;
  sink_.Write(out_);
  out_.clear();
}

// A new pen ends the path of the old one's lines.
void SvgSurface::SelectPen(const PenState&) { EndPath(); }

// Written with each polygon.
void SvgSurface::SelectBrush(const BrushState&) {}

// Black is the group's stroke.
void SvgSurface::WriteStroke() {
  const PenState& pen = selected_pen();
  if (pen.color != Color::kBlack) {
    out_ += " stroke=\"";
    out_ += ColourOf(pen.color);
    out_ += '"';
  }
  out_ += " stroke-width=\"";
  Put(out_, pen.width == 0 ? 1 : pen.width);
  out_ += '"';
}

void SvgSurface::EndPath() {
  if (!path_open_) return;
  out_ += "\"/>\n";
  path_open_ = false;
  Flush(false);
}

// Relative moves and lines: a tick is "m dx dy dx dy", and a piece that
// starts where the last one ended adds only its end.
void SvgSurface::PaintLine(Point from, Point to) {
  if (!path_open_) {
    out_ += "<path";
    WriteStroke();
    out_ += " d=\"";
    path_open_ = true;
    path_end_ = {0, 0};  // a path's first m is absolute, as if from (0, 0)
    out_ += 'm';
    PutPair(out_, int64_t{from.x} - path_end_.x, int64_t{from.y} - path_end_.y);
  } else if (from != path_end_) {
    out_ += 'm';
    PutPair(out_, int64_t{from.x} - path_end_.x, int64_t{from.y} - path_end_.y);
  }
  PutPair(out_, int64_t{to.x} - from.x, int64_t{to.y} - from.y);
  path_end_ = to;
}

void SvgSurface::PaintPolygon(std::span<const Point> points) {
  EndPath();
  out_ += "<path fill=\"";
  out_ += ColourOf(selected_brush().color);
  out_ += '"';
  WriteStroke();
  out_ += " d=\"m";
  Point previous{0, 0};
  for (const Point& p : points) {
    PutPair(out_, int64_t{p.x} - previous.x, int64_t{p.y} - previous.y);
    previous = p;
  }
  out_ += "z\"/>\n";
  Flush(false);
}

std::string SvgSurface::DefinePicture(const Graphic& graphic, const RgbImage& pixels) {
  std::string id = "p";
  Put(id, ++pictures_defined_);
  out_ += "<defs><symbol id=\"" + id + "\" viewBox=\"0 0 ";
  Put(out_, pixels.width);
  out_ += ' ';
  Put(out_, pixels.height);
  out_ += "\" preserveAspectRatio=\"none\"><image width=\"";
  Put(out_, pixels.width);
  out_ += "\" height=\"";
  Put(out_, pixels.height);
  out_ += "\" preserveAspectRatio=\"none\" href=\"data:";
  if (const auto* jpeg = dynamic_cast<const JpegGraphic*>(&graphic)) {
    out_ += "image/jpeg;base64,";
    const std::span<const uint8_t> file = jpeg->File();
    AppendBase64(out_, {reinterpret_cast<const char*>(file.data()), file.size()});
  } else {
    out_ += "image/png;base64,";
    AppendBase64(out_, EncodePng(pixels));
  }
  out_ += "\"/></symbol></defs>\n";
  return id;
}

void SvgSurface::PaintPicture(const Rect& rect, const Graphic& graphic) {
  EndPath();
  const std::string* id = pictures_.Get(graphic, [this](const Graphic& g, const RgbImage& pixels) {
    return DefinePicture(g, pixels);
  });
  if (id == nullptr) return;
  out_ += "<use href=\"#" + *id + "\" x=\"";
  PutEdge(out_, rect.left);
  out_ += "\" y=\"";
  PutEdge(out_, rect.top);
  out_ += "\" width=\"";
  Put(out_, int64_t{rect.right} - rect.left);
  out_ += "\" height=\"";
  Put(out_, int64_t{rect.bottom} - rect.top);
  out_ += "\"/>\n";
  Flush(false);
}

void SvgSurface::PaintText(Point at, std::string_view text, const FontState& font) {
  EndPath();
  out_ += "<text x=\"";
  Put(out_, at.x);
  out_ += "\" y=\"";
  PutBaseline(out_, at.y, font.height);
  out_ += "\" font-size=\"";
  Put(out_, font.height);
  out_ += "\" font-family=\"";
  PutEscaped(out_, font.face.empty() ? std::string(kJapaneseFaces)
                                     : CssString(font.face) + ", " + kJapaneseFaces);
  out_ += "\" text-anchor=\"middle\" fill=\"";
  out_ += ColourOf(font.color);
  out_ += "\" stroke=\"none\">";
  PutEscaped(out_, text);
  out_ += "</text>\n";
  Flush(false);
}

}  // namespace quorrin
