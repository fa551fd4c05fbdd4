/*
 * Builds picture holders that load their stored picture when they are made. A namer then tells
 * which built-in picture a graphic is by finding the holder that carries it.
 */
#include "platform/ui/image.h"

#include "platform/builtin_pictures.h"
#include "platform/ui/form.h"
#include "platform/ui/stored_picture.h"

namespace quorrin {

TImage::TImage(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, design)) {
  picture_.SetGraphic(LoadStoredPicture(design.picture_kind, design.picture_file));
}

PictureNamer HolderPictureNamer(const TForm& form) {
  // The namer keeps the form by reference, so it must not outlive the form.
  return [&form](const quorrin::Graphic* graphic) -> std::string_view {
    if (graphic == nullptr) return "";
    for (const BuiltinPicture& picture : kBuiltinPictures) {
      const auto* holder = dynamic_cast<const TImage*>(form.FindComponent(picture.holder));
      if (holder != nullptr && holder->Picture()->Graphic() == graphic) return picture.name;
    }
    return "";
  };
}

}  // namespace quorrin
