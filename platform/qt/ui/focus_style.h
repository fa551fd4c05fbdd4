// The toolkit's own look, with a keyboard focus mark that shows on any
// background. Qt's Fusion look draws its mark in a tint of the highlight
// colour that all but vanishes on the window's green.
#ifndef QUORRIN_PLATFORM_QT_UI_FOCUS_STYLE_H_
#define QUORRIN_PLATFORM_QT_UI_FOCUS_STYLE_H_

#include <QProxyStyle>

namespace quorrin {

// The control that has the focus gets a one-pixel outline in its own text
// colour, which its design already sets against its background: round the
// label of a radio button, inside the face of a push button, round a text
// field. The rest is the platform's default look.
class FocusMarkStyle final : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_FOCUS_STYLE_H_
