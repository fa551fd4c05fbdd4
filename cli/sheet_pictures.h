// The thirteen built-in pictures as the sheet tool hands them to the
// worksheet, loaded from the embedded artwork by their stored kinds, with
// the names the display list gives them.
#ifndef QUORRIN_CLI_SHEET_PICTURES_H_
#define QUORRIN_CLI_SHEET_PICTURES_H_

#include <array>
#include <memory>
#include <string>

#include "platform/builtin_pictures.h"
#include "platform/display_list.h"
#include "platform/picture_loader.h"
#include "worksheet/pictures.h"

namespace quorrin::cli {

class BuiltinPictures {
 public:
  // A picture whose kind the loader does not know stays empty.
  explicit BuiltinPictures(const PictureLoader& loader = ProgramPictureLoader());

  const SheetPictures& sheet() const { return sheet_; }
  // numeral-1 ... numeral-12 and name; "" for a missing picture.
  PictureNamer namer() const;
  PictureFinder finder() const;

 private:
  std::array<std::unique_ptr<Graphic>, kBuiltinPictures.size()> owned_;
  SheetPictures sheet_;
};

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_SHEET_PICTURES_H_
