/*
 * Records each Surface call as one entry of a variant list in the order it is made, so ReplayOnto
 * can hand the same calls, in the same order, to another surface. Polygon corners are pooled in
 * points_ and referred to by offset and count, and each text refers by index to a font in fonts_.
 * Clear empties all three lists together, which keeps every stored offset and index valid.
 */
#include "platform/qt/deferred_page.h"

namespace quorrin {

void DeferredPage::Line(Point from, Point to, const PenState& pen) {
  calls_.emplace_back(LineCall{from, to, pen});
}

void DeferredPage::Polygon(std::span<const Point> points, const PenState& pen,
                           const BrushState& brush) {
  // first is taken before the insert, so it is where this polygon's corners will begin; after two
  // triangles a square gets first 6 and count 4.
  calls_.emplace_back(PolygonCall{points_.size(), points.size(), pen, brush});
  points_.insert(points_.end(), points.begin(), points.end());
}

void DeferredPage::StretchDraw(const Rect& rect, const Graphic* graphic) {
  // A picture that cannot be decoded fails here, while the job is drawn and
  // can still be cancelled, and not half-way through painting the device.
  if (graphic != nullptr) graphic->Pixels();
  calls_.emplace_back(PictureCall{rect, graphic});
}

void DeferredPage::Text(Point at, std::string_view text, const FontState& font) {
  // Only the last stored font is compared, so a font that comes back after another one is stored
  // again; the new text's index is always the last entry.
  if (fonts_.empty() || fonts_.back() != font) fonts_.push_back(font);
  calls_.emplace_back(TextCall{at, std::string(text), fonts_.size() - 1});
}

void DeferredPage::ReplayOnto(Surface& surface) const {
  const std::span<const Point> points(points_);
  for (const auto& call : calls_) {
    if (const auto* line = std::get_if<LineCall>(&call)) {
      surface.Line(line->from, line->to, line->pen);
    } else if (const auto* polygon = std::get_if<PolygonCall>(&call)) {
      surface.Polygon(points.subspan(polygon->first, polygon->count), polygon->pen, polygon->brush);
    } else if (const auto* picture = std::get_if<PictureCall>(&call)) {
      surface.StretchDraw(picture->rect, picture->graphic);
    } else {
      const auto& text = std::get<TextCall>(call);
      surface.Text(text.at, text.text, fonts_[text.font]);
    }
  }
}

void DeferredPage::Clear() {
  calls_.clear();
  points_.clear();
  fonts_.clear();
}

}  // namespace quorrin
