#include <QPushButton>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/button.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/form.h"

namespace quorrin {

TButton::TButton(TForm& form, const ControlDesign& design)
    : TControl(design.name, MakePeer(new QPushButton(WidgetOf(form)))) {
  auto& button = *WidgetOf<QPushButton>(*this);
  ApplyGeometry(button, design);
  button.setText(ToQString(design.text));
  // Buttons keep the system's face whatever the form's colour.
  ApplyFontAndColor(button, design.font, design.color, QPalette::ButtonText, QPalette::Button);
  // Enter clicks the button that has the focus, as Space does; no button is
  // the window's default.
  button.setAutoDefault(true);
  button.setFocusPolicy(Qt::StrongFocus);
  button.setVisible(design.visible);
  QObject::connect(&button, &QPushButton::clicked, &button, [this] {
    // A copy: the handler may replace itself while it runs.
    const TNotifyEvent handler = on_click_;
    DispatchEvent(handler, this);
  });
}

std::string TButton::Caption() const { return ToUtf8(WidgetOf<QPushButton>(*this)->text()); }

void TButton::SetCaption(std::string_view caption) {
  WidgetOf<QPushButton>(*this)->setText(ToQString(caption));
}

void TButton::Click() { WidgetOf<QPushButton>(*this)->click(); }

}  // namespace quorrin
