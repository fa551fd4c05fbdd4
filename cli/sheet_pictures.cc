/*
 * Loads each entry of kBuiltinPictures from the embedded files, keeps the loaded graphics, and
 * builds the sheet's picture set from them. namer and finder map a graphic's address to its table
 * name and back, and capture this, so they must not outlive the object.
 */
#include "cli/sheet_pictures.h"

#include "assets/embedded_files.h"
#include "platform/builtin_pictures.h"

namespace quorrin::cli {

BuiltinPictures::BuiltinPictures(const PictureLoader& loader) {
  // Non-owning pointers, in table order, which SheetPicturesFrom receives.
  std::array<const Graphic*, kBuiltinPictures.size()> graphics{};
  for (size_t i = 0; i < owned_.size(); ++i) {
    owned_[i] = loader.Load(kBuiltinPictures[i].kind, FindEmbeddedFile(kBuiltinPictures[i].file));
    graphics[i] = owned_[i].get();
  }
  sheet_ = SheetPicturesFrom(graphics);
}

PictureNamer BuiltinPictures::namer() const {
  return [this](const Graphic* graphic) -> std::string_view {
    for (size_t i = 0; i < owned_.size(); ++i) {
      // A null or unknown graphic matches no entry and gets the empty name.
      if (graphic != nullptr && owned_[i].get() == graphic) return kBuiltinPictures[i].name;
    }
    return "";
  };
}

PictureFinder BuiltinPictures::finder() const {
  return [this](std::string_view name) -> const Graphic* {
    for (size_t i = 0; i < owned_.size(); ++i) {
      if (kBuiltinPictures[i].name == name) return owned_[i].get();
    }
    return nullptr;
  };
}

}  // namespace quorrin::cli
