// A page kept as the calls that drew it, for devices that cannot take a
// page back once it is drawn.
#ifndef QUORRIN_PLATFORM_QT_DEFERRED_PAGE_H_
#define QUORRIN_PLATFORM_QT_DEFERRED_PAGE_H_

#include <string>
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
  void Clear();

 private:
  struct LineCall {
    Point from;
    Point to;
    PenState pen;
  };
  struct PolygonCall {
    size_t first;  // into points_
    size_t count;
    PenState pen;
    BrushState brush;
  };
  struct PictureCall {
    Rect rect;
    const Graphic* graphic;
  };
  struct TextCall {
    Point at;
    std::string text;
    size_t font;  // into fonts_
  };

  std::vector<std::variant<LineCall, PolygonCall, PictureCall, TextCall>> calls_;
  std::vector<Point> points_;     // every polygon's corners, one after another
  std::vector<FontState> fonts_;  // each font once for a run of texts written with it
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_DEFERRED_PAGE_H_
