// The surface that turns a page's calls back into display-list records, one
// for each call, assignments included.
#ifndef QUORRIN_PLATFORM_DISPLAY_OP_RECORDER_H_
#define QUORRIN_PLATFORM_DISPLAY_OP_RECORDER_H_

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace quorrin {

// Hands each record to `record` as it is made. The op is only valid during
// the call: it is one op filled in place, so that recording a call costs no
// allocation once its buffers have grown.
class DisplayOpRecorder final : public Surface {
 public:
  using Record = std::function<void(const DisplayOp& op)>;
  explicit DisplayOpRecorder(Record record) : record_(std::move(record)) {}

  void PenWidthAssigned(int32_t value) override;
  void PenColorAssigned(Color color) override;
  void BrushAssigned(const BrushState& brush) override;
  void FontAssigned(const FontState& font) override;
  void FontColorAssigned(Color color) override;
  void MovedTo(Point to) override;
  void Line(Point from, Point to, const PenState& pen) override;
  void Polygon(std::span<const Point> points, const PenState& pen,
               const BrushState& brush) override;
  void StretchDraw(const Rect& rect, const Graphic* graphic) override;
  void Text(Point at, std::string_view text, const FontState& font) override;

 private:
  DisplayOp& Fresh(DisplayOp::Kind kind);
  void RecordAt(DisplayOp::Kind kind, Point p);

  Record record_;
  DisplayOp op_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_DISPLAY_OP_RECORDER_H_
