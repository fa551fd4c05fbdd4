#include "platform/web/ui/style_web.h"

#include <cstdio>

#include "platform/web/ui/dom_web.h"

namespace quorrin::web {
namespace {

// The faces Windows programs ask for by their Japanese names, with their
// Latin names, and the Gothic faces of each system after them: Hiragino on
// iPads, Noto Sans CJK on Chromebooks, Yu Gothic and Meiryo on Windows, IPA
// on Linux. The proportional faces stand in for the proportional ones.
constexpr struct {
  std::string_view asked;
  const char* faces;
} kFaces[] = {
    {"ＭＳ Ｐゴシック",
     "\"MS PGothic\", \"Hiragino Sans\", \"Hiragino Kaku Gothic ProN\", \"Noto Sans CJK JP\", "
     "\"Noto Sans JP\", \"Yu Gothic UI\", \"Meiryo UI\", IPAPGothic, IPAGothic"},
    {"ＭＳ ゴシック",
     "\"MS Gothic\", \"Osaka-Mono\", \"Hiragino Sans\", \"Noto Sans Mono CJK JP\", "
     "\"Noto Sans CJK JP\", \"Noto Sans JP\", \"Yu Gothic\", IPAGothic"},
};

}  // namespace

std::string CssColor(const UiColor& color) {
  switch (color.system) {
    case UiColor::System::kWindowText:
      return "CanvasText";
    case UiColor::System::kWindow:
      return "Canvas";
    case UiColor::System::kButtonFace:
      return "ButtonFace";
    case UiColor::System::kButtonText:
      return "ButtonText";
    case UiColor::System::kNone:
      break;
  }
  char rgb[8];
  std::snprintf(rgb, sizeof rgb, "#%02x%02x%02x", color.red, color.green, color.blue);
  return rgb;
}

std::string CssFontFamily(std::string_view face) {
  std::string family = "\"" + std::string(face) + "\", ";
  const char* faces = kFaces[0].faces;
  for (const auto& known : kFaces) {
    if (known.asked == face) faces = known.faces;
  }
  return family + faces + ", sans-serif";
}

void ApplyFontAndColor(const emscripten::val& element, const std::optional<FontDesign>& font,
                       const std::optional<UiColor>& background) {
  if (font) {
    SetStyle(element, "font-family", CssFontFamily(font->name));
    // The design's height is the character's, without the leading: the
    // em of CSS.
    SetStyle(element, "font-size", Px(font->height));
    SetStyle(element, "color", CssColor(font->color));
  }
  if (background) SetStyle(element, "background-color", CssColor(*background));
}

void ApplyGeometry(const emscripten::val& element, const ControlDesign& design) {
  SetStyle(element, "left", Px(design.left));
  SetStyle(element, "top", Px(design.top));
  if (!design.auto_size) SetStyle(element, "width", Px(design.width));
  SetStyle(element, "height", Px(design.height));
}

emscripten::val NewControlElement(const emscripten::val& client, const char* tag,
                                  const char* class_name, const ControlDesign& design) {
  emscripten::val element = NewElement(tag, class_name);
  element.set("id", std::string(design.name));
  ApplyGeometry(element, design);
  element.set("hidden", !design.visible);
  client.call<void>("appendChild", element);
  return element;
}

}  // namespace quorrin::web
