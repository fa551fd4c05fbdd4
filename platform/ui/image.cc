#include "platform/ui/image.h"

#include "platform/ui/stored_picture.h"

namespace quorrin {

TImage::TImage(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, design)) {
  picture_.SetGraphic(LoadStoredPicture(design.picture_kind, design.picture_file));
}

}  // namespace quorrin
