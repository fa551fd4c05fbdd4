#include "platform/paint_layers.h"

#include <algorithm>

namespace quorrin {
namespace {

// At most this many cells along the page's longer side: A4 at 600 dpi has
// cells of 7 pixels, and the grid takes under 3 MB.
constexpr int64_t kMostCells = 1024;
constexpr int32_t kLeastCellPixels = 4;

}  // namespace

PaintLayers::PaintLayers(int32_t width, int32_t height) {
  const int64_t longer = std::max<int64_t>({width, height, 1});
  cell_ = static_cast<int32_t>(
      std::max<int64_t>(kLeastCellPixels, (longer + kMostCells - 1) / kMostCells));
  columns_ = static_cast<int32_t>((std::max<int64_t>(width, 1) + cell_ - 1) / cell_);
  rows_ = static_cast<int32_t>((std::max<int64_t>(height, 1) + cell_ - 1) / cell_);
  top_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), -1);
}

int PaintLayers::Place(std::string_view kind, const PixelBox& box, bool may_touch) {
  // What lies off the page is clipped; the edge cells stand for it.
  const auto cell = [this](int64_t pixel, int32_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(pixel / cell_, 0, count - 1));
  };
  const int32_t left = cell(std::min(box.left, box.right), columns_);
  const int32_t right = cell(std::max(box.left, box.right), columns_);
  const int32_t top = cell(std::min(box.top, box.bottom), rows_);
  const int32_t bottom = cell(std::max(box.top, box.bottom), rows_);

  int32_t highest = -1;
  for (int32_t y = top; y <= bottom; ++y) {
    const int32_t* row = &top_[static_cast<size_t>(y) * static_cast<size_t>(columns_)];
    for (int32_t x = left; x <= right; ++x) highest = std::max(highest, row[x]);
  }

  // Pieces come in runs of one kind.
  if (last_kind_ == nullptr || *last_kind_ != kind) {
    auto found_kind = kinds_.find(kind);
    if (found_kind == kinds_.end()) {
      found_kind = kinds_.emplace(std::string(kind), std::vector<int>()).first;
    }
    last_kind_ = &found_kind->first;
    last_layers_ = &found_kind->second;
  }
  // The lowest layer of the kind that lies above everything under the
  // piece, so that what comes later has the most room below it.
  std::vector<int>& of_kind = *last_layers_;
  const auto found =
      std::lower_bound(of_kind.begin(), of_kind.end(), may_touch ? highest : highest + 1);
  int layer;
  if (found != of_kind.end()) {
    layer = *found;
  } else {
    layer = layers_++;
    of_kind.push_back(layer);
  }

  for (int32_t y = top; y <= bottom; ++y) {
    int32_t* row = &top_[static_cast<size_t>(y) * static_cast<size_t>(columns_)];
    for (int32_t x = left; x <= right; ++x) row[x] = std::max(row[x], layer);
  }
  return layer;
}

void PaintLayers::Close(int layer) {
  for (auto& [kind, of_kind] : kinds_) {
    const auto found = std::lower_bound(of_kind.begin(), of_kind.end(), layer);
    if (found != of_kind.end() && *found == layer) {
      of_kind.erase(found);
      return;
    }
  }
}

void PaintLayers::Clear() {
  std::fill(top_.begin(), top_.end(), -1);
  kinds_.clear();
  last_kind_ = nullptr;
  last_layers_ = nullptr;
  layers_ = 0;
}

}  // namespace quorrin
