#include <QWidget>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/stored_picture.h"

namespace quorrin {

// The window never paints a picture: images are holders the sheet takes
// its pictures from, so the widget only keeps the place.
TImage::TImage(TForm& form, const ControlDesign& design)
    : TControl(design.name, MakePeer(new QWidget(WidgetOf(form)))) {
  QWidget& widget = *WidgetOf(*this);
  ApplyGeometry(widget, design);
  widget.setVisible(design.visible);
  picture_.SetGraphic(LoadStoredPicture(design.picture_kind, design.picture_file));
}

}  // namespace quorrin
