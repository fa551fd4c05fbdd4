// Finds the kind of a stored picture by the name it was stored under and
// makes the graphic. Kinds that nobody registered load as empty pictures:
// the holder then has no graphic, and drawing it draws nothing.
#ifndef QUORRIN_PLATFORM_PICTURE_LOADER_H_
#define QUORRIN_PLATFORM_PICTURE_LOADER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphic.h"

namespace quorrin {

struct PictureKind {
  std::string class_name;               // the name stored pictures give, "TBitmap"
  std::vector<std::string> extensions;  // file extensions, without the dot
  std::string description;
  std::function<std::unique_ptr<Graphic>(std::span<const uint8_t>)> read;
};

inline constexpr char kBitmapKind[] = "TBitmap";
inline constexpr char kJpegKind[] = "TJPEGImage";

class PictureLoader {
 public:
  // Knows the bitmap kind from the start.
  PictureLoader();

  void Register(PictureKind kind);
  const PictureKind* FindByClassName(std::string_view class_name) const;
  const PictureKind* FindByExtension(std::string_view extension) const;

  // Null for a kind that is not registered; throws PictureError for bytes
  // that the kind cannot read.
  std::unique_ptr<Graphic> Load(std::string_view class_name, std::span<const uint8_t> bytes) const;

 private:
  std::vector<PictureKind> kinds_;
};

// The loader of the running program.
PictureLoader& ProgramPictureLoader();

// Makes JPEG pictures loadable, as "jpeg" and "jpg" files.
void RegisterJpegKind(PictureLoader& loader);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PICTURE_LOADER_H_
