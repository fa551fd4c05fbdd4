#include <QLabel>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quorrin {
namespace {

void FitWidth(QLabel& label) {
  label.resize(label.fontMetrics().horizontalAdvance(label.text()), label.height());
}

}  // namespace

TLabel::TLabel(TForm& form, const ControlDesign& design)
    : TControl(design.name, MakePeer(new QLabel(WidgetOf(form)))), auto_size_(design.auto_size) {
  auto& label = *WidgetOf<QLabel>(*this);
  ApplyGeometry(label, design);
  label.setText(ToQString(design.text));
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyFontAndColor(label, design.font, design.color, QPalette::WindowText, QPalette::Window);
  // An auto-sized label keeps its design height and follows its text across.
  if (auto_size_) FitWidth(label);
  label.setVisible(design.visible);
}

std::string TLabel::Caption() const { return ToUtf8(WidgetOf<QLabel>(*this)->text()); }

void TLabel::SetCaption(std::string_view caption) {
  auto& label = *WidgetOf<QLabel>(*this);
  label.setText(ToQString(caption));
  if (auto_size_) FitWidth(label);
}

}  // namespace quorrin
