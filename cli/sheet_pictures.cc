#include "cli/sheet_pictures.h"

#include "assets/embedded_files.h"

namespace quorrin::cli {
namespace {

struct StoredPicture {
  const char* display_name;
  const char* kind;
  const char* file;
};

constexpr StoredPicture kStored[13] = {
    {"numeral-1", kBitmapKind, "numeral-1.bmp"},
    {"numeral-2", kBitmapKind, "numeral-2.bmp"},
    {"numeral-3", kBitmapKind, "numeral-3.bmp"},
    {"numeral-4", kBitmapKind, "numeral-4.bmp"},
    {"numeral-5", kBitmapKind, "numeral-5.bmp"},
    {"numeral-6", kBitmapKind, "numeral-6.bmp"},
    {"numeral-7", kBitmapKind, "numeral-7.bmp"},
    {"numeral-8", kBitmapKind, "numeral-8.bmp"},
    {"numeral-9", kBitmapKind, "numeral-9.bmp"},
    {"numeral-10", kBitmapKind, "numeral-10.bmp"},
    {"numeral-11", kBitmapKind, "numeral-11.bmp"},
    {"numeral-12", kBitmapKind, "numeral-12.bmp"},
    {"name", kJpegKind, "name.jpg"},
};

}  // namespace

BuiltinPictures::BuiltinPictures(const PictureLoader& loader) {
  for (size_t i = 0; i < owned_.size(); ++i) {
    owned_[i] = loader.Load(kStored[i].kind, FindEmbeddedFile(kStored[i].file));
  }
  for (size_t i = 0; i < 12; ++i) sheet_.numerals[i] = owned_[i].get();
  sheet_.name = owned_[12].get();
}

PictureNamer BuiltinPictures::namer() const {
  return [this](const Graphic* graphic) -> std::string_view {
    for (size_t i = 0; i < owned_.size(); ++i) {
      if (graphic != nullptr && owned_[i].get() == graphic) return kStored[i].display_name;
    }
    return "";
  };
}

PictureFinder BuiltinPictures::finder() const {
  return [this](std::string_view name) -> const Graphic* {
    for (size_t i = 0; i < owned_.size(); ++i) {
      if (kStored[i].display_name == name) return owned_[i].get();
    }
    return nullptr;
  };
}

}  // namespace quorrin::cli
