#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/qt/ui/spin_edit_widget.h"
#include "platform/ui/form.h"
#include "platform/ui/spin_edit.h"
#include "worksheet/count.h"

namespace quorrin {

TSpinEdit::TSpinEdit(TForm& form, const ControlDesign& design)
    : TControl(design.name,
               MakePeer(new SpinEditWidget(WidgetOf(form), design.min_value, design.max_value))),
      min_value_(design.min_value),
      max_value_(design.max_value) {
  auto& widget = *WidgetOf<SpinEditWidget>(*this);
  ApplyGeometry(widget, design);
  // The edit's colour is its field's: Base behind the text, Text for it.
  ApplyFontAndColor(*widget.edit(), design.font, design.color, QPalette::Text, QPalette::Base);
  SetValue(design.value);
  widget.setVisible(design.visible);
}

std::string TSpinEdit::Text() const {
  return ToUtf8(WidgetOf<SpinEditWidget>(*this)->edit()->text());
}

void TSpinEdit::SetText(std::string_view text) {
  WidgetOf<SpinEditWidget>(*this)->edit()->setText(ToQString(text));
}

int32_t TSpinEdit::Value() const { return ReadCount(Text(), min_value_); }

void TSpinEdit::SetValue(int32_t value) { SetText(std::to_string(value)); }

}  // namespace quorrin
