/*
 * Thin embind wrappers over the global document for finding, creating, cloning from templates and
 * styling elements, each reaching the document afresh through val::global.
 */
#include "platform/web/elements_web.h"

#include <stdexcept>

namespace quorrin::web {

val Document() { return val::global("document"); }

val ElementById(const std::string& id) { return Document().call<val>("getElementById", id); }

val NewElement(const char* tag, const char* class_name) {
  val element = Document().call<val>("createElement", std::string(tag));
  if (class_name != nullptr) element.set("className", std::string(class_name));
  return element;
}

val FromTemplate(const std::string& id) {
  const val found = ElementById(id);
  // Only a template has a truthy content fragment, so a missing element or one that is not a
  // template fails here.
  if (found.isNull() || !found["content"].as<bool>()) {
    throw std::logic_error("the page has no <template id=\"" + id + "\">");
  }
  // The clone is deep, so each call gives an independent copy of the template's first element.
  return found["content"]["firstElementChild"].call<val>("cloneNode", true);
}

void SetStyle(const val& element, const char* property, const std::string& value) {
  element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Px(int32_t pixels) { return std::to_string(pixels) + "px"; }

}  // namespace quorrin::web
