#include "platform/qt/ui/qt_convert.h"

#include <QApplication>

namespace quorrin {
namespace {

// The faces Windows programs ask for and the installed faces that stand in
// for them (fonts-ipafont-gothic).
constexpr struct {
  const char* asked;
  const char* installed;
} kSubstitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS Gothic", "IPAGothic"},
};

QColor SystemColor(UiColor::System which) {
  const QPalette palette = QApplication::palette();
  switch (which) {
    case UiColor::System::kWindowText:
      return palette.color(QPalette::WindowText);
    case UiColor::System::kWindow:
      return palette.color(QPalette::Base);
    case UiColor::System::kButtonFace:
      return palette.color(QPalette::Button);
    case UiColor::System::kButtonText:
      return palette.color(QPalette::ButtonText);
    case UiColor::System::kNone:
      break;
  }
  return {};
}

}  // namespace

QColor ToQColor(const UiColor& color) {
  if (color.system != UiColor::System::kNone) return SystemColor(color.system);
  return QColor(color.red, color.green, color.blue);
}

QFont ToQFont(const FontDesign& font) {
  InstallFontSubstitutes();
  QFont result(ToQString(font.name));
  // A character height, as the designs give it, is Qt's pixel size: the em
  // without the leading. Pixels here are 96-dpi pixels; Qt scales them.
  result.setPixelSize(font.height);
  return result;
}

void InstallFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const auto& substitute : kSubstitutes) {
    QFont::insertSubstitution(QString::fromUtf8(substitute.asked),
                              QString::fromUtf8(substitute.installed));
  }
}

void ApplyFontAndColor(QWidget& widget, const std::optional<FontDesign>& font,
                       const std::optional<UiColor>& color, QPalette::ColorRole text_role,
                       QPalette::ColorRole background_role) {
  // Only the roles set here become the widget's own; the rest keep
  // following the parent.
  QPalette palette;
  if (font) {
    widget.setFont(ToQFont(*font));
    palette.setColor(text_role, ToQColor(font->color));
  }
  if (color) {
    palette.setColor(background_role, ToQColor(*color));
    // A window-coloured background shows only when the widget fills it.
    if (background_role == QPalette::Window) widget.setAutoFillBackground(true);
  }
  widget.setPalette(palette);
}

void ApplyGeometry(QWidget& widget, const ControlDesign& design) {
  widget.setGeometry(design.left, design.top, design.width, design.height);
}

}  // namespace quorrin
