#include "cli/sheet_pictures.h"

namespace quorrin::cli {

BuiltinPictures::BuiltinPictures() {
  for (size_t i = 0; i < owned_.size(); ++i) {
    owned_[i] = std::make_unique<RgbGraphic>(RgbImage{1, 1, {255, 255, 255}});
    names_[i] = i < 12 ? "numeral-" + std::to_string(i + 1) : "name";
  }
  for (size_t i = 0; i < 12; ++i) sheet_.numerals[i] = owned_[i].get();
  sheet_.name = owned_[12].get();
}

PictureNamer BuiltinPictures::namer() const {
  return [this](const Graphic* graphic) -> std::string_view {
    for (size_t i = 0; i < owned_.size(); ++i) {
      if (graphic != nullptr && owned_[i].get() == graphic) return names_[i];
    }
    return "";
  };
}

PictureFinder BuiltinPictures::finder() const {
  return [this](std::string_view name) -> const Graphic* {
    for (size_t i = 0; i < owned_.size(); ++i) {
      if (names_[i] == name) return owned_[i].get();
    }
    return nullptr;
  };
}

}  // namespace quorrin::cli
