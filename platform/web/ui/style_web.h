// The design's fonts, colours and places as the page's styles.
#ifndef QUORRIN_PLATFORM_WEB_UI_STYLE_WEB_H_
#define QUORRIN_PLATFORM_WEB_UI_STYLE_WEB_H_

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "platform/ui/design.h"

namespace quorrin::web {

std::string CssColor(const UiColor& color);
// The design's face first, then Japanese Gothic faces that Chromebooks,
// iPads, Windows and Linux have, so the window reads alike everywhere.
std::string CssFontFamily(std::string_view face);

// The font (face, size, colour) and the background of the element; what is
// not given follows the parent.
void ApplyFontAndColor(const emscripten::val& element, const std::optional<FontDesign>& font,
                       const std::optional<UiColor>& background);
// The design's place and size, in CSS pixels inside the form's client box.
void ApplyGeometry(const emscripten::val& element, const ControlDesign& design);
// The element with the component's name as its id, placed as the design
// says, shown or hidden, inside the form's client box.
emscripten::val NewControlElement(const emscripten::val& client, const char* tag,
                                  const char* class_name, const ControlDesign& design);

}  // namespace quorrin::web

#endif  // QUORRIN_PLATFORM_WEB_UI_STYLE_WEB_H_
