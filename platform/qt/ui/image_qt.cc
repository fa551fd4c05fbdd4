#include <QWidget>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"

namespace quorrin {

// The window never paints a picture: images are holders the sheet takes
// its pictures from, so the widget only keeps the place.
std::unique_ptr<TControl::Peer> TImage::NewPeer(TForm& form, const ControlDesign& design) {
  auto* widget = new QWidget(WidgetOf(form));
  ApplyGeometry(*widget, design);
  widget->setVisible(design.visible);
  return MakeQtPeer(widget);
}

}  // namespace quorrin
