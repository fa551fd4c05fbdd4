#include <memory>

#include "platform/ui/busy_cursor.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {
namespace {

using emscripten::val;

class ButtonPeer final : public WebPeer {
 public:
  using WebPeer::WebPeer;
  bool click_pending = false;
};

}  // namespace

std::unique_ptr<TControl::Peer> TButton::NewPeer(TForm& form, TButton& button,
                                                 const ControlDesign& design) {
  val element = web::NewControlElement(ElementOf(form), "button", "quorrin-button", design);
  element.set("type", std::string("button"));
  element.set("textContent", std::string(design.text));
  // Buttons keep the system's face whatever the form's colour.
  web::ApplyFontAndColor(element, design.font, design.color);
  auto peer = std::make_unique<ButtonPeer>(element);
  // A click (pointer, Space, or Enter on the focused button) runs the
  // handler once the page has painted the busy pointer: a browser paints
  // nothing while a handler runs. Clicks meanwhile are the same click.
  web::ListenToStart(element, "click", [&button, state = peer.get()](val) {
    if (state->click_pending) return;
    state->click_pending = true;
    auto busy = std::make_shared<BusyCursor>();
    web::AfterNextFrame([&button, state, busy]() mutable {
      state->click_pending = false;
      // Painted; a handler that takes long shows its own, and one that
      // waits for a dialog shows none over it.
      busy.reset();
      button.Clicked();
    });
  });
  return peer;
}

std::string TButton::Caption() const { return ElementOf(*this)["textContent"].as<std::string>(); }

void TButton::SetCaption(std::string_view caption) {
  ElementOf(*this).set("textContent", std::string(caption));
}

void TButton::Click() { ElementOf(*this).call<void>("click"); }

}  // namespace quorrin
