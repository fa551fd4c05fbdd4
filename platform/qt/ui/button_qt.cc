#include <QPushButton>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"

namespace quorrin {

std::unique_ptr<TControl::Peer> TButton::NewPeer(TForm& form, TButton& button,
                                                 const ControlDesign& design) {
  auto* widget = new QPushButton(WidgetOf(form));
  ApplyGeometry(*widget, design);
  widget->setText(ToQString(design.text));
  // Buttons keep the system's face whatever the form's colour.
  ApplyFontAndColor(*widget, design.font, design.color, QPalette::ButtonText, QPalette::Button);
  // Enter clicks the button that has the focus, as Space does; no button is
  // the window's default.
  widget->setAutoDefault(true);
  widget->setFocusPolicy(Qt::StrongFocus);
  widget->setVisible(design.visible);
  QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.Clicked(); });
  return MakeQtPeer(widget);
}

std::string TButton::Caption() const { return ToUtf8(WidgetOf<QPushButton>(*this)->text()); }

void TButton::SetCaption(std::string_view caption) {
  WidgetOf<QPushButton>(*this)->setText(ToQString(caption));
}

void TButton::Click() { WidgetOf<QPushButton>(*this)->click(); }

}  // namespace quorrin
