// The picture a stored design gives an image: its kind's name and the
// embedded file that holds its bytes.
#ifndef QUORRIN_PLATFORM_UI_STORED_PICTURE_H_
#define QUORRIN_PLATFORM_UI_STORED_PICTURE_H_

#include <memory>
#include <string_view>

#include "platform/graphic.h"
#include "platform/picture_loader.h"

namespace quorrin {

// Null for an empty kind and for a kind the loader does not know. Throws
// PictureError when the kind cannot read the bytes, and when no file of that
// name is embedded.
std::unique_ptr<Graphic> LoadStoredPicture(std::string_view kind, std::string_view file,
                                           const PictureLoader& loader = ProgramPictureLoader());

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_STORED_PICTURE_H_
