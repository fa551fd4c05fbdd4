/*
 * Answers a control's position, size, visibility and focus by asking the Qt widget its peer holds.
 * The widget is the only record of these values, so they change as soon as the toolkit moves,
 * hides or focuses it.
 */
#include <QApplication>

#include "platform/qt/ui/peer.h"
#include "platform/ui/control.h"

namespace quorrin {

int32_t TControl::Left() const { return WidgetOf(*this)->x(); }
int32_t TControl::Top() const { return WidgetOf(*this)->y(); }
int32_t TControl::Width() const { return WidgetOf(*this)->width(); }
int32_t TControl::Height() const { return WidgetOf(*this)->height(); }

// The control's own setting, whether or not its window is on the screen.
bool TControl::Visible() const { return !WidgetOf(*this)->isHidden(); }
void TControl::SetVisible(bool visible) { WidgetOf(*this)->setVisible(visible); }

bool TControl::Focused() const {
  QWidget* widget = WidgetOf(*this);
  QWidget* focus = widget->window()->focusWidget();
  // The control counts as focused when the focus sits on it or on any widget inside it, such as
  // the line edit of a spin edit or a button of a radio group.
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

void TControl::SetFocus() { WidgetOf(*this)->setFocus(Qt::OtherFocusReason); }

}  // namespace quorrin
