#include "platform/pdf_surface.h"

#include <algorithm>
#include <optional>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/pdf_font.h"
#include "platform/pdf_font_objects.h"

namespace quorrin {
namespace {

constexpr size_t kFlushBytes = 64 * 1024;
constexpr int64_t kPointsPerInch = 72;

// A page is whole points: the paper rounded to them, unless the printable
// area reaches further; then the page grows to hold it.
// In 64 bits: the area's end is its offset plus its width.
int32_t SheetPoints(int64_t paper, int64_t area_end, int64_t dpi) {
  const int64_t rounded = (paper * kPointsPerInch * 2 + dpi) / (dpi * 2);
  const int64_t reach = (area_end * kPointsPerInch + dpi - 1) / dpi;
  return static_cast<int32_t>(std::max(rounded, reach));
}

// A colour component of 0 to 255 as PDF's 0 to 1, to the thousandth.
void PutComponent(std::string& out, uint32_t value) { PutPdfRational(out, value, 255, 3); }

void PutColour(std::string& out, Color color, const char* grey, const char* rgb) {
  const auto value = static_cast<uint32_t>(color);
  const uint32_t r = value >> 16 & 0xFF, g = value >> 8 & 0xFF, b = value & 0xFF;
  if (r == g && g == b) {
    PutComponent(out, r);
    out += grey;
    return;
  }
  PutComponent(out, r);
  out += ' ';
  PutComponent(out, g);
  out += ' ';
  PutComponent(out, b);
  out += rgb;
}

// A pixel edge, half a unit before the pixel's centre: 3 is 2.5.
void PutEdge(std::string& out, int32_t edge) { PutPdfRational(out, int64_t{edge} * 2 - 1, 2); }

}  // namespace

// --- PdfResources -----------------------------------------------------------

PdfResources::PdfResources(PdfDocument& document)
    : document_(document), dictionary_(document.Reserve()) {}

const std::string* PdfResources::PictureName(const Graphic& graphic) {
  const Picture* picture = pictures_.Get(graphic, [this](const Graphic& g, const RgbImage& pixels) {
    Picture made{.name = "Im" + std::to_string(named_.size() + 1), .object = document_.Reserve()};
    unwritten_.emplace_back(made.object, MakePdfImage(g, pixels));
    named_.push_back(made);
    return made;
  });
  return picture == nullptr ? nullptr : &picture->name;
}

const char* PdfResources::UseFont() {
  if (font_ == 0) font_ = document_.Reserve();
  return "F1";
}

void PdfResources::WritePictures() {
  for (const auto& [object, image] : unwritten_) {
    document_.WriteStream(object, image.dictionary, image.data);
  }
  unwritten_.clear();
}

void PdfResources::Finish() {
  WritePictures();
  std::string body = "<<";
  if (!named_.empty()) {
    body += " /XObject <<";
    for (const Picture& picture : named_) {
      body += " /" + picture.name + ' ';
      PutPdfInteger(body, picture.object);
      body += " 0 R";
    }
    body += " >>";
  }
  if (font_ != 0) {
    body += " /Font << /F1 ";
    PutPdfInteger(body, font_);
    body += " 0 R >>";
    licence_file_ = WritePdfFont(document_, EmbeddedPdfFont(), font_).licence_file;
  }
  body += " >>";
  document_.WriteObject(dictionary_, body);
}

// --- PdfSurface -------------------------------------------------------------

PdfSurface::PdfSurface(PdfDocument& document, PdfResources& resources, const FilePage& page)
    : document_(document),
      resources_(resources),
      sheet_width_(SheetPoints(page.paper.width,
                               int64_t{page.printable.left} + page.printable.width, page.dpi)),
      sheet_height_(SheetPoints(page.paper.height,
                                int64_t{page.printable.top} + page.printable.height, page.dpi)),
      contents_(document.Reserve()),
      length_(document.Reserve()) {
  std::string head = "<< /Length ";
  PutPdfInteger(head, length_);
  head += " 0 R /Filter /FlateDecode >>\nstream\n";
  document_.BeginObject(contents_);
  document_.Put(head);

  // One unit a device pixel, y down, (0, 0) the centre of the printable
  // area's first pixel; clipped to the printable area.
  const int64_t dpi = page.dpi;
  const int64_t scale_den = dpi * 2;
  out_ += "1 J 1 j\n";
  PutPdfRational(out_, kPointsPerInch, dpi);
  out_ += " 0 0 ";
  PutPdfRational(out_, -kPointsPerInch, dpi);
  out_ += ' ';
  PutPdfRational(out_, (int64_t{page.printable.left} * 2 + 1) * kPointsPerInch, scale_den);
  out_ += ' ';
  PutPdfRational(
      out_,
      int64_t{sheet_height_} * scale_den - (int64_t{page.printable.top} * 2 + 1) * kPointsPerInch,
      scale_den);
  out_ += " cm\n-0.5 -0.5 ";
  PutPdfInteger(out_, page.printable.width);
  out_ += ' ';
  PutPdfInteger(out_, page.printable.height);
  out_ += " re W n\n";
}

void PdfSurface::Flush(bool always) {
  if (!out_.empty() && (always || out_.size() >= kFlushBytes)) {
    deflater_.Add(out_, deflated_);
    out_.clear();
  }
  if (!deflated_.empty() && (always || deflated_.size() >= kFlushBytes)) {
    document_.Put(deflated_);
    stream_bytes_ += deflated_.size();
    deflated_.clear();
  }
}

void PdfSurface::EndStream() {
  if (ended_) return;
  ended_ = true;
  EndPath();
  Flush(true);
  deflater_.Finish(deflated_);
  Flush(true);
  document_.Put("\nendstream\n");
  document_.EndObject();
  std::string length;
  PutPdfInteger(length, static_cast<int64_t>(stream_bytes_));
  document_.WriteObject(length_, length);
}

int PdfSurface::FinishPage(int parent) {
  EndStream();
  resources_.WritePictures();
  const int number = document_.Reserve();
  std::string body = "<< /Type /Page /Parent ";
  PutPdfInteger(body, parent);
  body += " 0 R /MediaBox [0 0 ";
  PutPdfInteger(body, sheet_width_);
  body += ' ';
  PutPdfInteger(body, sheet_height_);
  body += "] /Resources ";
  PutPdfInteger(body, resources_.dictionary());
  body += " 0 R /Contents ";
  PutPdfInteger(body, contents_);
  body += " 0 R >>";
  document_.WriteObject(number, body);
  return number;
}

void PdfSurface::Abandon() { EndStream(); }

// A new pen ends the path of the old one's lines; its width and colour go
// in with the next thing stroked.
void PdfSurface::SelectPen(const PenState&) { EndPath(); }

// Written with each polygon.
void PdfSurface::SelectBrush(const BrushState&) {}

void PdfSurface::UseStroke() {
  const PenState& pen = selected_pen();
  const int32_t width = pen.width == 0 ? 1 : pen.width;
  if (width != stroke_width_) {
    PutPdfInteger(out_, width);
    out_ += " w\n";
    stroke_width_ = width;
  }
  if (pen.color != stroke_) {
    PutColour(out_, pen.color, " G\n", " RG\n");
    stroke_ = pen.color;
  }
}

void PdfSurface::UseFill(Color color) {
  if (color == fill_) return;
  PutColour(out_, color, " g\n", " rg\n");
  fill_ = color;
}

void PdfSurface::PutPoint(Point p) {
  PutPdfInteger(out_, p.x);
  out_ += ' ';
  PutPdfInteger(out_, p.y);
}

void PdfSurface::EndPath() {
  if (!path_open_) return;
  out_ += "S\n";
  path_open_ = false;
  Flush(false);
}

// A piece that starts where the last one ended adds only its end.
void PdfSurface::PaintLine(Point from, Point to) {
  const bool fresh = !path_open_;
  if (fresh) {
    UseStroke();
    path_open_ = true;
  }
  if (fresh || from != path_end_) {
    PutPoint(from);
    out_ += " m ";
  }
  PutPoint(to);
  out_ += " l\n";
  path_end_ = to;
  Flush(false);
}

void PdfSurface::PaintPolygon(std::span<const Point> points) {
  EndPath();
  UseStroke();
  UseFill(selected_brush().color);
  bool first = true;
  for (const Point& p : points) {
    PutPoint(p);
    out_ += first ? " m " : " l ";
    first = false;
  }
  out_ += "b*\n";
  Flush(false);
}

void PdfSurface::PaintPicture(const Rect& rect, const Graphic& graphic) {
  EndPath();
  const std::string* name = resources_.PictureName(graphic);
  if (name == nullptr) return;
  out_ += "q ";
  PutPdfInteger(out_, int64_t{rect.right} - rect.left);
  out_ += " 0 0 ";
  PutPdfInteger(out_, int64_t{rect.top} - rect.bottom);
  out_ += ' ';
  PutEdge(out_, rect.left);
  out_ += ' ';
  PutEdge(out_, rect.bottom);
  out_ += " cm /" + *name + " Do Q\n";
  Flush(false);
}

// A box where a letter of a child's name should be is a wrong sheet, so a
// text the face cannot write fails the page instead (and with it the
// document, which is whole or not there).
void PdfSurface::PaintText(Point at, std::string_view text, const FontState& font) {
  const PdfFontData& face = EmbeddedPdfFont();
  if (const std::optional<char32_t> missing = PdfMissingCharacter(face, text)) {
    throw Error(messages::NotInPdfFace(text, *missing));
  }
  EndPath();
  const PdfGlyphRun run = PdfGlyphsOf(face, text);
  UseFill(font.color);
  const int64_t em = font.height;
  // Centred as CentredText centres, in exact two-thousandths of a pixel:
  // across on the advance, down on half of ascent less descent.
  const int64_t left = int64_t{at.x} * 2000 - run.advance * em;
  const int64_t baseline = int64_t{at.y} * 2000 + (int64_t{face.ascent} + face.descent) * em;
  out_ += "BT /";
  out_ += resources_.UseFont();
  out_ += ' ';
  PutPdfInteger(out_, em);
  // The text matrix turns the page's downward y back up for the glyphs.
  out_ += " Tf 1 0 0 -1 ";
  PutPdfRational(out_, left, 2000, 4);
  out_ += ' ';
  PutPdfRational(out_, baseline, 2000, 4);
  out_ += " Tm ";
  PutPdfHexString(out_, run.ids);
  out_ += " Tj ET\n";
  Flush(false);
}

}  // namespace quorrin
