/*
 * Holds the picture kinds a program can read, found by the class name stored pictures carry or by
 * file extension. Load turns stored bytes into a graphic through the matching kind's read
 * function, and registering a class name again replaces the earlier kind.
 */
#include "platform/picture_loader.h"

#include <algorithm>

#include "platform/bitmap_graphic.h"
#include "platform/jpeg_graphic.h"

namespace quorrin {

PictureLoader::PictureLoader() {
  Register({.class_name = kBitmapKind,
            .extensions = {"bmp"},
            .description = "ビットマップ",
            .read = ReadBitmap});
}

void PictureLoader::Register(PictureKind kind) {
  // Removing first keeps class names unique, so re-registering a kind replaces it and moves it to
  // the end of the search order.
  std::erase_if(kinds_, [&](const PictureKind& k) { return k.class_name == kind.class_name; });
  kinds_.push_back(std::move(kind));
}

const PictureKind* PictureLoader::FindByClassName(std::string_view class_name) const {
  for (const PictureKind& kind : kinds_) {
    if (kind.class_name == class_name) return &kind;
  }
  return nullptr;
}

const PictureKind* PictureLoader::FindByExtension(std::string_view extension) const {
  // The first kind in registration order that lists the extension wins, and matching is exact, so
  // case must agree.
  for (const PictureKind& kind : kinds_) {
    // Not std::ranges::find: emscripten's libc++ 14 lacks it.
    if (std::find(kind.extensions.begin(), kind.extensions.end(), extension) !=
        kind.extensions.end()) {
      return &kind;
    }
  }
  return nullptr;
}

std::unique_ptr<Graphic> PictureLoader::Load(std::string_view class_name,
                                             std::span<const uint8_t> bytes) const {
  const PictureKind* kind = FindByClassName(class_name);
  if (kind == nullptr) return nullptr;
  return kind->read(bytes);
}

PictureLoader& ProgramPictureLoader() {
  static auto* const kLoader = new PictureLoader();
  return *kLoader;
}

void RegisterJpegKind(PictureLoader& loader) {
  loader.Register({.class_name = kJpegKind,
                   .extensions = {"jpeg", "jpg"},
                   .description = "JPEG イメージファイル",
                   .read = [](std::span<const uint8_t> bytes) -> std::unique_ptr<Graphic> {
                     return std::make_unique<JpegGraphic>(bytes);
                   }});
}

}  // namespace quorrin
