// A page kept as the calls that drew it, for devices that cannot take a
// page back once it is drawn.
#ifndef QUORRIN_PLATFORM_DEFERRED_PAGE_H_
#define QUORRIN_PLATFORM_DEFERRED_PAGE_H_

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace quorrin {

// Neither a PDF writer nor a CUPS job can drop a page that has been painted
// on them, yet a job that fails while it is drawn must leave nothing behind.
// Their printers therefore draw the job onto this page and paint it onto the
// device only when the job closes; a cancelled job is simply forgotten.
// The PNG printer keeps its page here too, to paint it a band at a time.
//
// Each call is kept with the complete pen and brush it was drawn with, so a
// replay paints exactly what was drawn, whatever the replaying surface held
// before. The pictures are kept by address and must outlive the page.
class DeferredPage final : public Surface {
 public:
  void Line(Point from, Point to, const PenState& pen) override;
  void Polygon(std::span<const Point> points, const PenState& pen,
               const BrushState& brush) override;
  void StretchDraw(const Rect& rect, const Graphic* graphic) override;
  void Text(Point at, std::string_view text, const FontState& font) override;

  // Draws the calls onto `surface` in the order they were made.
  void ReplayOnto(Surface& surface) const;
  // The same, leaving out every call that paints nothing in the rows from
  // `top` up to `bottom` (exclusive), so that those rows come out exactly
  // as from ReplayOnto(). Each call is judged by the rows its geometry, pen
  // or font can reach, with a margin for antialiasing: a page replayed a
  // band at a time then paints each call about once, not once a band.
  void ReplayRowsOnto(Surface& surface, int32_t top, int32_t bottom) const;
  void Clear();

  // Whether any call draws in a colour other than black and white, as the
  // coloured hands of a lesson do.
  bool HasColour() const { return coloured_; }

 private:
  struct LineCall {
    Point from;
    Point to;
    PenState pen;
  };
  // 32-bit indices keep a call at 32 bytes: a 100 x 100 sheet is nearly
  // two million of them.
  struct PolygonCall {
    uint32_t first;  // into points_
    uint32_t count;
    PenState pen;
    BrushState brush;
  };
  struct PictureCall {
    Rect rect;
    const Graphic* graphic;
  };
  struct TextCall {
    Point at;
    uint32_t text;  // into texts_
    uint32_t font;  // into fonts_
  };

  using Call = std::variant<LineCall, PolygonCall, PictureCall, TextCall>;
  // The first and last row the call can paint; 64 bits, since a wide pen
  // can reach past the 32-bit range.
  std::pair<int64_t, int64_t> RowsOf(const Call& call) const;
  void Replay(const Call& call, Surface& surface) const;

  std::vector<Call> calls_;
  std::vector<Point> points_;     // every polygon's corners, one after another
  std::vector<FontState> fonts_;  // each font once for a run of texts written with it
  std::vector<std::string> texts_;
  bool coloured_ = false;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_DEFERRED_PAGE_H_
