// The page's elements as the backend makes, finds and styles them, through
// embind. The window classes (platform/web/ui) and the page's printer share
// them.
#ifndef QUORRIN_PLATFORM_WEB_ELEMENTS_WEB_H_
#define QUORRIN_PLATFORM_WEB_ELEMENTS_WEB_H_

#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace quorrin::web {

using emscripten::val;

val Document();
// The element with that id, or null.
val ElementById(const std::string& id);
// A new element, not yet in the document.
val NewElement(const char* tag, const char* class_name = nullptr);
// A copy of the page's <template id="`id`">'s element, not yet in the
// document. Throws std::logic_error naming the template when the page has
// none: the page and the program are built together.
val FromTemplate(const std::string& id);
void SetStyle(const val& element, const char* property, const std::string& value);
std::string Px(int32_t pixels);

}  // namespace quorrin::web

#endif  // QUORRIN_PLATFORM_WEB_ELEMENTS_WEB_H_
