#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/web/ui/peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {

// The window never paints a picture: images are holders the sheet takes
// its pictures from, so the element only keeps the place.
std::unique_ptr<TControl::Peer> TImage::NewPeer(TForm& form, const ControlDesign& design) {
  return std::make_unique<WebPeer>(
      web::NewControlElement(ElementOf(form), "div", "quorrin-image", design));
}

}  // namespace quorrin
