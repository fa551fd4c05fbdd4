// The drawing surface that a sheet is drawn on, in device pixels of the
// printable area: origin at its top-left corner, x to the right, y down.
//
// A Canvas is a thin front that holds the pen, the brush, the font and the
// current position; the pixels go to whichever Surface the printer has attached for
// the open page. With no page attached the front still tracks its state but
// draws nothing.
#ifndef QUORRIN_PLATFORM_CANVAS_H_
#define QUORRIN_PLATFORM_CANVAS_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphic.h"

namespace quorrin {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Left and top edges inside, right and bottom edges outside.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// 0xRRGGBB. Red and blue tell a clock's two hands apart where a lesson
// colours them.
enum class Color : uint32_t {
  kBlack = 0x000000,
  kWhite = 0xFFFFFF,
  kRed = 0xFF0000,
  kBlue = 0x0000FF
};

enum class BrushStyle { kSolid };

struct PenState {
  int32_t width = 1;  // device pixels, never negative
  Color color = Color::kBlack;
};

struct BrushState {
  BrushStyle style = BrushStyle::kSolid;
  Color color = Color::kWhite;
};

// The face is asked for by name; a surface that does not have it writes with
// a face of its own instead (see its header).
struct FontState {
  std::string face = "IPAGothic";
  int32_t height = 12;  // character height in device pixels; below 1 writes nothing
  // Black but where a lesson colours its figures (Font::SetColor).
  Color color = Color::kBlack;
  friend bool operator==(const FontState&, const FontState&) = default;
};

// Receives what is drawn on one page. The assignment hooks report every
// assignment as it is made, unchanged values and ignored widths included, so
// that a recorder can list them; painting backends need not override them.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual void PenWidthAssigned(int32_t /*value*/) {}
  virtual void PenColorAssigned(Color /*color*/) {}
  virtual void BrushAssigned(const BrushState& /*brush*/) {}
  virtual void FontAssigned(const FontState& /*font*/) {}
  virtual void FontColorAssigned(Color /*color*/) {}
  virtual void MovedTo(Point /*to*/) {}

  virtual void Line(Point from, Point to, const PenState& pen) = 0;
  virtual void Polygon(std::span<const Point> points, const PenState& pen,
                       const BrushState& brush) = 0;
  // graphic is null for a holder without a picture.
  virtual void StretchDraw(const Rect& rect, const Graphic* graphic) = 0;
  // One line of UTF-8 text in font.color, centred on `at` (see
  // Canvas::TextOut).
  virtual void Text(Point at, std::string_view text, const FontState& font) = 0;
};

class Canvas;

class Pen {
 public:
  int32_t Width() const { return state_.width; }
  // A negative width is reported but leaves the width as it was.
  void SetWidth(int32_t width);
  Color GetColor() const { return state_.color; }
  void SetColor(Color color);
  const PenState& state() const { return state_; }

 private:
  friend class Canvas;
  explicit Pen(Canvas& canvas) : canvas_(canvas) {}

  Canvas& canvas_;
  PenState state_;
};

class Brush {
 public:
  BrushStyle Style() const { return state_.style; }
  Color GetColor() const { return state_.color; }
  // Style and colour are always set together here.
  void Set(BrushStyle style, Color color);
  const BrushState& state() const { return state_; }

 private:
  friend class Canvas;
  explicit Brush(Canvas& canvas) : canvas_(canvas) {}

  Canvas& canvas_;
  BrushState state_;
};

class Font {
 public:
  const std::string& Name() const { return state_.face; }
  int32_t Height() const { return state_.height; }
  // Face and height are always set together here, as one record. Throws
  // Error for a face with a line break.
  void Set(std::string face, int32_t height);
  // The text's colour, which Set leaves as it is.
  void SetColor(Color color);
  const FontState& state() const { return state_; }

 private:
  friend class Canvas;
  explicit Font(Canvas& canvas) : canvas_(canvas) {}

  Canvas& canvas_;
  FontState state_;
};

class Canvas {
 public:
  // Starts with a solid black pen one pixel wide, a solid white brush and
  // IPAGothic 12 pixels high.
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pen& pen() { return pen_; }
  Brush& brush() { return brush_; }
  Font& font() { return font_; }
  Point PenPos() const { return position_; }

  void MoveTo(int32_t x, int32_t y);
  void MoveTo(Point p) { MoveTo(p.x, p.y); }
  // Draws from the current position to (x, y) and moves there.
  void LineTo(int32_t x, int32_t y);
  void LineTo(Point p) { LineTo(p.x, p.y); }
  // Closes the figure back to the first point; leaves the current position.
  void Polygon(std::span<const Point> points);
  void StretchDraw(const Rect& rect, const Graphic* graphic);
  // Writes one line of UTF-8 text in the current font and its colour,
  // centred on (x, y): across on its advance width, down on the face's
  // ascent plus descent. Pen, brush and current position are not used and
  // not changed; nothing is painted behind the text. Throws Error for a line break, which
  // one line of text cannot hold.
  //
  // An SVG page cannot ask the viewer's face for its ascent and descent: it
  // centres down on IPAGothic's (880 and 121 to the em), the face that
  // Linux writes with, so the line sits a little higher or lower where the
  // viewer stands in a face of other proportions.
  void TextOut(int32_t x, int32_t y, std::string_view text);

  // The printer attaches the open page here, or null when no page is open.
  void Attach(Surface* surface) { surface_ = surface; }
  // Called every few drawing calls while a page is attached, so a long page
  // can let the application breathe. Empty to call nothing.
  void SetYield(std::function<void()> yield) { yield_ = std::move(yield); }

 private:
  friend class Pen;
  friend class Brush;
  friend class Font;

  void CountDrawingCall();

  Pen pen_{*this};
  Brush brush_{*this};
  Font font_{*this};
  Point position_;
  Surface* surface_ = nullptr;
  std::function<void()> yield_;
  uint32_t calls_since_yield_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_CANVAS_H_
