#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {

// Plain text, left and top aligned, on one line; an auto-sized label is as
// wide as its text (no width of its own).
std::unique_ptr<TControl::Peer> TLabel::NewPeer(TForm& form, const ControlDesign& design) {
  emscripten::val element =
      web::NewControlElement(ElementOf(form), "span", "quorrin-label", design);
  element.set("textContent", std::string(design.text));
  web::ApplyFontAndColor(element, design.font, design.color);
  return std::make_unique<WebPeer>(element);
}

std::string TLabel::Caption() const { return ElementOf(*this)["textContent"].as<std::string>(); }

void TLabel::SetCaption(std::string_view caption) {
  ElementOf(*this).set("textContent", std::string(caption));
}

}  // namespace quorrin
