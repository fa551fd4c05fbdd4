/*
 * Creates and updates a label's QLabel: plain text anchored at the top left, with the design's
 * font and colour. An auto-size label's width follows its text when it is created and again on
 * each caption change.
 */
#include <QLabel>

#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quorrin {
namespace {

void FitWidth(QLabel& label) {
  // The width is the text's horizontal advance in the label's current font, so the font must be
  // applied first; the height is left as it is.
  label.resize(label.fontMetrics().horizontalAdvance(label.text()), label.height());
}

}  // namespace

std::unique_ptr<TControl::Peer> TLabel::NewPeer(TForm& form, const ControlDesign& design) {
  auto* label = new QLabel(WidgetOf(form));
  ApplyGeometry(*label, design);
  label->setText(ToQString(design.text));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyFontAndColor(*label, design.font, design.color, QPalette::WindowText, QPalette::Window);
  // An auto-sized label keeps its design height and follows its text across.
  if (design.auto_size) FitWidth(*label);
  label->setVisible(design.visible);
  return MakeQtPeer(label);
}

std::string TLabel::Caption() const { return ToUtf8(WidgetOf<QLabel>(*this)->text()); }

void TLabel::SetCaption(std::string_view caption) {
  auto& label = *WidgetOf<QLabel>(*this);
  label.setText(ToQString(caption));
  if (AutoSize()) FitWidth(label);
}

}  // namespace quorrin
