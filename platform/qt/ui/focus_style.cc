/*
 * Draws a one-pixel focus outline on top of the platform style's look. The proxy style paints each
 * element as usual; then, for a focus rectangle, a line edit frame that has the focus, or a push
 * button that has the focus, DrawMark lays a rectangle in the widget's text colour over it.
 * DrawMark saves and restores the painter, so the base style's later drawing sees the painter's
 * state unchanged.
 */
#include "platform/qt/ui/focus_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace quorrin {
namespace {

void DrawMark(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.save();
  // With antialiasing off, the zero-width cosmetic pen lands on whole pixels and gives a crisp
  // line.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 0));
  // Shrinking by one keeps the right and bottom lines inside the rectangle: a 10×10 rect at (0,0)
  // is outlined on pixels 0 to 9.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect: {
      // Asked for by radio buttons whenever they have the focus, not only
      // after a key moved it there.
      const QPalette::ColorRole text =
          widget != nullptr ? widget->foregroundRole() : QPalette::WindowText;
      DrawMark(*painter, option->rect, option->palette.color(text));
      return;
    }
    case PE_FrameLineEdit:
      // The base frame is painted first, so the mark lands on top of it.
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      if (option->state & State_HasFocus) {
        DrawMark(*painter, option->rect, option->palette.color(QPalette::Text));
      }
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
  }
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Fusion shows a push button's focus only by tinting its outline.
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    DrawMark(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
             option->palette.color(QPalette::ButtonText));
  }
}

}  // namespace quorrin
