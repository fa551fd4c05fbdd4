#include <string>

#include "platform/ui/control.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/peer.h"

namespace quorrin {
namespace {

// The place as the design set it: CSS pixels inside the client box, read
// back from the element's own style, whatever the window's scale.
int32_t StylePixels(const TControl& control, const char* property) {
  const std::string value = ElementOf(control)["style"][property].as<std::string>();
  return value.empty() ? 0 : std::stoi(value);
}

}  // namespace

int32_t TControl::Left() const { return StylePixels(*this, "left"); }
int32_t TControl::Top() const { return StylePixels(*this, "top"); }
// An auto-sized label has no width of its own: the browser lays it out.
int32_t TControl::Width() const {
  const int32_t width = StylePixels(*this, "width");
  return width > 0 ? width : ElementOf(*this)["offsetWidth"].as<int32_t>();
}
int32_t TControl::Height() const { return StylePixels(*this, "height"); }

bool TControl::Visible() const { return !ElementOf(*this)["hidden"].as<bool>(); }
void TControl::SetVisible(bool visible) { ElementOf(*this).set("hidden", !visible); }

bool TControl::Focused() const {
  const emscripten::val active = web::Document()["activeElement"];
  return !active.isNull() && ElementOf(*this).call<bool>("contains", active);
}

void TControl::SetFocus() { PeerOf(*this).focus_element().call<void>("focus"); }

}  // namespace quorrin
