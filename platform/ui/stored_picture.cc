#include "platform/ui/stored_picture.h"

#include <string>

#include "assets/embedded_files.h"
#include "platform/errors.h"

namespace quorrin {

std::unique_ptr<Graphic> LoadStoredPicture(std::string_view kind, std::string_view file,
                                           const PictureLoader& loader) {
  if (kind.empty() || loader.FindByClassName(kind) == nullptr) return nullptr;
  const std::span<const uint8_t> bytes = FindEmbeddedFile(file);
  // A design naming a file that was not built in is a build mistake; say
  // which file rather than failing on zero bytes.
  if (bytes.empty()) throw PictureError("no embedded file " + std::string(file));
  return loader.Load(kind, bytes);
}

}  // namespace quorrin
