/*
 * Builds a spin edit's SpinEditWidget and routes each step from its buttons or arrow keys to
 * TSpinEdit::Step; the text is read and set directly on the inner line edit.
 */
#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/qt/ui/spin_edit_widget.h"
#include "platform/ui/form.h"
#include "platform/ui/spin_edit.h"

namespace quorrin {

std::unique_ptr<TControl::Peer> TSpinEdit::NewPeer(TForm& form, TSpinEdit& spin_edit,
                                                   const ControlDesign& design) {
  auto* widget =
      new SpinEditWidget(WidgetOf(form), [&spin_edit](int32_t delta) { spin_edit.Step(delta); });
  ApplyGeometry(*widget, design);
  // The edit's colour is its field's: Base behind the text, Text for it.
  ApplyFontAndColor(*widget->edit(), design.font, design.color, QPalette::Text, QPalette::Base);
  widget->setVisible(design.visible);
  return MakeQtPeer(widget);
}

std::string TSpinEdit::Text() const {
  return ToUtf8(WidgetOf<SpinEditWidget>(*this)->edit()->text());
}

void TSpinEdit::SetText(std::string_view text) {
  // Text set this way bypasses the typing filter, which acts only on key and input-method events.
  WidgetOf<SpinEditWidget>(*this)->edit()->setText(ToQString(text));
}

}  // namespace quorrin
