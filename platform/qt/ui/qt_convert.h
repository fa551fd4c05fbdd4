// Turning the design's plain data into Qt's: text, colours, fonts.
#ifndef QUORRIN_PLATFORM_QT_UI_QT_CONVERT_H_
#define QUORRIN_PLATFORM_QT_UI_QT_CONVERT_H_

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/design.h"

namespace quorrin {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

QColor ToQColor(const UiColor& color);

// The font by name at its character height; the names the designs use are
// mapped to installed faces (InstallFontSubstitutes).
QFont ToQFont(const FontDesign& font);

// Lets the Windows face names of the designs find the IPA Gothic faces:
// the proportional one for "ＭＳ Ｐゴシック", the fixed one for "ＭＳ ゴシック".
// Safe to call again.
void InstallFontSubstitutes();

// Gives `widget` its own font (when the design has one) and sets the
// palette roles a control of its kind paints its text and background with.
// `text_role` takes the font's colour, `background_role` the control's.
// Replaces any palette set before, so call it once per widget.
void ApplyFontAndColor(QWidget& widget, const std::optional<FontDesign>& font,
                       const std::optional<UiColor>& color, QPalette::ColorRole text_role,
                       QPalette::ColorRole background_role);

// Places a control at its design's rectangle.
void ApplyGeometry(QWidget& widget, const ControlDesign& design);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_QT_CONVERT_H_
