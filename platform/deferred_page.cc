/*
 * Records a page's drawing calls instead of painting them, so the page can later be replayed whole
 * or only the calls that reach a band of rows. Calls live in one list of variants. Polygon
 * corners, text strings and fonts sit in side vectors that the calls index with 32-bit numbers. A
 * flag notes whether any pen, brush or font colour other than black or white was used, and Clear
 * empties all of it for the next page.
 */
#include "platform/deferred_page.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/errors.h"

namespace quorrin {
namespace {

bool Coloured(Color color) { return color != Color::kBlack && color != Color::kWhite; }

}  // namespace

void DeferredPage::Line(Point from, Point to, const PenState& pen) {
  coloured_ |= Coloured(pen.color);
  calls_.emplace_back(LineCall{from, to, pen});
}

void DeferredPage::Polygon(std::span<const Point> points, const PenState& pen,
                           const BrushState& brush) {
  // Corner indices are stored as 32 bits, so the page's total corners must fit in them.
  if (points_.size() + points.size() > UINT32_MAX) {
    throw Error("a page of more than " + std::to_string(UINT32_MAX) + " polygon corners");
  }
  coloured_ |= Coloured(pen.color) || Coloured(brush.color);
  calls_.emplace_back(PolygonCall{static_cast<uint32_t>(points_.size()),
                                  static_cast<uint32_t>(points.size()), pen, brush});
  points_.insert(points_.end(), points.begin(), points.end());
}

void DeferredPage::StretchDraw(const Rect& rect, const Graphic* graphic) {
  // A picture that cannot be decoded fails here, while the job is drawn and
  // can still be cancelled, and not half-way through painting the device.
  if (graphic != nullptr) graphic->Pixels();
  calls_.emplace_back(PictureCall{rect, graphic});
}

void DeferredPage::Text(Point at, std::string_view text, const FontState& font) {
  coloured_ |= Coloured(font.color);
  // Only a change from the previous text's font adds an entry, so a run of texts in one font
  // shares it.
  if (fonts_.empty() || fonts_.back() != font) fonts_.push_back(font);
  texts_.emplace_back(text);
  calls_.emplace_back(TextCall{at, static_cast<uint32_t>(texts_.size() - 1),
                               static_cast<uint32_t>(fonts_.size() - 1)});
}

void DeferredPage::Replay(const Call& call, Surface& surface) const {
  if (const auto* line = std::get_if<LineCall>(&call)) {
    surface.Line(line->from, line->to, line->pen);
  } else if (const auto* polygon = std::get_if<PolygonCall>(&call)) {
    surface.Polygon(std::span<const Point>(points_).subspan(polygon->first, polygon->count),
                    polygon->pen, polygon->brush);
  } else if (const auto* picture = std::get_if<PictureCall>(&call)) {
    surface.StretchDraw(picture->rect, picture->graphic);
  } else {
    const auto& text = std::get<TextCall>(call);
    surface.Text(text.at, texts_[text.text], fonts_[text.font]);
  }
}

void DeferredPage::ReplayOnto(Surface& surface) const {
  for (const Call& call : calls_) Replay(call, surface);
}

namespace {

// Beyond the pen's half width: antialiasing touches one more pixel, and a
// point stands for a pixel's centre.
constexpr int64_t kRowMargin = 2;

// A pen 3 pixels wide reaches (3 + 1) / 2 + 2 = 4 rows beyond its points.
int64_t Reach(const PenState& pen) { return (int64_t{pen.width} + 1) / 2 + kRowMargin; }

}  // namespace

// Bounds are inclusive and in 64 bits, so widening an int32 coordinate by the reach cannot
// overflow.
std::pair<int64_t, int64_t> DeferredPage::RowsOf(const Call& call) const {
  if (const auto* line = std::get_if<LineCall>(&call)) {
    const int64_t reach = Reach(line->pen);
    return {std::min(line->from.y, line->to.y) - reach, std::max(line->from.y, line->to.y) + reach};
  }
  if (const auto* polygon = std::get_if<PolygonCall>(&call)) {
    int64_t first = INT64_MAX, last = INT64_MIN;
    for (size_t i = polygon->first; i < size_t{polygon->first} + polygon->count; ++i) {
      first = std::min<int64_t>(first, points_[i].y);
      last = std::max<int64_t>(last, points_[i].y);
    }
    const int64_t reach = Reach(polygon->pen);
    return {first - reach, last + reach};
  }
  if (const auto* picture = std::get_if<PictureCall>(&call)) {
    return {int64_t{picture->rect.top} - kRowMargin, int64_t{picture->rect.bottom} + kRowMargin};
  }
  // Centred on its point: a line of text stays well within twice the
  // character height of it, whatever the face.
  const auto& text = std::get<TextCall>(call);
  // A 12-pixel font reaches 2 * 12 + 2 = 26 rows above and below its point.
  const int64_t reach = 2 * int64_t{fonts_[text.font].height} + kRowMargin;
  return {text.at.y - reach, text.at.y + reach};
}

void DeferredPage::ReplayRowsOnto(Surface& surface, int32_t top, int32_t bottom) const {
  for (const Call& call : calls_) {
    const auto [first, last] = RowsOf(call);
    // A call is replayed when its rows meet the band [top, bottom): for a band 0 to 100, a 1-pixel
    // line from y 100 to 150 reaches from row 97 and is drawn.
    if (last >= top && first < bottom) Replay(call, surface);
  }
}

void DeferredPage::Clear() {
  calls_.clear();
  points_.clear();
  fonts_.clear();
  texts_.clear();
  coloured_ = false;
}

}  // namespace quorrin
