// Painter's order with few layers: a drawing whose later pieces cover its
// earlier ones, regrouped so that pieces of one kind (lines of one pen,
// say) share a layer, with the page looking exactly as if every piece had
// been painted in turn. A grid sheet repeats one clock many times, so its
// thousands of pieces fall into a handful of layers.
#ifndef QUORRIN_PLATFORM_PAINT_LAYERS_H_
#define QUORRIN_PLATFORM_PAINT_LAYERS_H_

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

// The device pixels a piece may touch, ends included; may reach past the
// page.
struct PixelBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

// Layers are painted in the order of their numbers, from 0; a layer holds
// pieces of one kind. A piece joins the lowest layer of its kind that lies
// above everything painted where it lies, or else starts a new layer on
// top. Where pieces lie is kept in cells of a few pixels, so
// that pieces merely near each other count as touching: that costs a layer
// now and then, never a wrong page.
//
// Whether two pieces of one layer may touch is the kind's to say: strokes
// of one pen paint their union however they are grouped, but a path's fill
// is painted before its outlines, so filled pieces of one layer must lie
// apart.
class PaintLayers {
 public:
  // The page is width x height device pixels, each at least 1.
  PaintLayers(int32_t width, int32_t height);

  // The layer for a piece of `kind` over `box`; `may_touch` when pieces of
  // the kind may overlap within a layer. Layer numbers count up from 0
  // without gaps.
  int Place(std::string_view kind, const PixelBox& box, bool may_touch);

  int layers() const { return layers_; }

  // Takes no more pieces into `layer`: the next of its kind go elsewhere.
  void Close(int layer);

  // Forgets every layer: what comes next is painted over all of them.
  void Clear();

 private:
  int32_t cell_ = 1;  // the side of a cell, in pixels
  int32_t columns_ = 1;
  int32_t rows_ = 1;
  std::vector<int32_t> top_;  // the highest layer painted in each cell, -1 for none
  // Each kind's layers, lowest first.
  std::map<std::string, std::vector<int>, std::less<>> kinds_;
  const std::string* last_kind_ = nullptr;  // the last piece's, in kinds_
  std::vector<int>* last_layers_ = nullptr;
  int layers_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PAINT_LAYERS_H_
