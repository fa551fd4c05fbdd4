// A picture holder. The sheet takes its pictures from holders like these,
// which keep the graphic loaded from the stored design.
#ifndef QUORRIN_PLATFORM_UI_IMAGE_H_
#define QUORRIN_PLATFORM_UI_IMAGE_H_

#include <memory>

#include "platform/display_list.h"
#include "platform/graphic.h"
#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm;

class TPicture {
 public:
  // Null when the holder has no picture, or its kind was not known.
  quorrin::Graphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<quorrin::Graphic> graphic) { graphic_ = std::move(graphic); }

 private:
  std::unique_ptr<quorrin::Graphic> graphic_;
};

class TImage : public TControl {
 public:
  // Loads the design's picture by its kind through the program's picture
  // loader; a kind nobody registered leaves the picture empty.
  TImage(TForm& form, const ControlDesign& design);

  TPicture* Picture() { return &picture_; }
  const TPicture* Picture() const { return &picture_; }

 private:
  // The toolkit's half: a widget that only keeps the place.
  static std::unique_ptr<Peer> NewPeer(TForm& form, const ControlDesign& design);

  TPicture picture_;
};

// Names each built-in picture that `form`'s holders carry as the display
// list names it ("numeral-3", "name"); "" for any other.
PictureNamer HolderPictureNamer(const TForm& form);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_IMAGE_H_
