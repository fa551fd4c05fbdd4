#include <algorithm>
#include <cmath>

#include "platform/ui/form.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/form_peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// CSS pixels the caption bar takes above the client box.
constexpr int32_t kCaptionHeight = 22;
// Room left around the window when it is scaled up to the viewport.
constexpr double kViewportMargin = 16;
// Beyond this the window is larger than a hand needs.
constexpr double kMostScale = 2.5;
// A finger, or a stylus: a pointer that cannot hit an 8-pixel half.
constexpr char kCoarsePointer[] = "(pointer: coarse)";

// On a touch screen (a coarse pointer) the window grows in proportion to
// fill the viewport, up to kMostScale: on an iPad (1024 x 768) about 2, so
// each half of a spin button is some 16 x 24 CSS pixels, and its touch area
// reaches further right (quorrin.css). A mouse gets the design's size.
double ScaleFor(const FormDesign& design) {
  const val window = val::global("window");
  if (!window.call<val>("matchMedia", std::string(kCoarsePointer))["matches"].as<bool>()) {
    return 1;
  }
  const double width = window["innerWidth"].as<double>() - kViewportMargin;
  const double height = window["innerHeight"].as<double>() - kViewportMargin;
  const double fit =
      std::min(width / design.client_width, height / (design.client_height + kCaptionHeight));
  return std::clamp(std::floor(fit * 10) / 10, 1.0, kMostScale);
}

void ApplyScale(const TForm& form) {
  web::SetStyle(FormPeerOf(form).frame(), "zoom", std::to_string(ScaleFor(form.Design())));
}

// Where the page wants the window; the end of the body otherwise.
val Host() {
  val host = web::ElementById("quorrin-window-host");
  return host.isNull() ? web::Document()["body"] : host;
}

}  // namespace

std::unique_ptr<TControl::Peer> TForm::NewPeer(TForm& form, const FormDesign& design) {
  val frame = web::NewElement("div", "quorrin-window");
  frame.set("hidden", true);
  val caption = web::NewElement("div", "quorrin-caption");
  caption.set("textContent", std::string(design.caption));
  val client = web::NewElement("div", "quorrin-form");
  client.set("id", std::string(design.name));
  web::SetStyle(client, "width", web::Px(design.client_width));
  web::SetStyle(client, "height", web::Px(design.client_height));
  web::ApplyFontAndColor(client, design.font, design.color);
  frame.call<void>("appendChild", caption);
  frame.call<void>("appendChild", client);
  Host().call<void>("appendChild", frame);
  // The window follows the viewport as a tablet turns, and the pointer as a
  // keyboard with a touchpad is attached or taken off.
  web::Listen(val::global("window"), "resize", [&form](val) { ApplyScale(form); });
  web::Listen(val::global("window").call<val>("matchMedia", std::string(kCoarsePointer)), "change",
              [&form](val) { ApplyScale(form); });
  return std::make_unique<FormPeer>(frame, caption, client);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  // Positive indices come first in the page's order, in the design's order,
  // before the page's own controls.
  for (size_t i = 0; i < order.size(); ++i) {
    val element = ElementOf(*order[i]);
    const int32_t index = static_cast<int32_t>(i) + 1;
    // A spin edit's stop is its edit, a radio group's its radios (the
    // browser keeps one of them in the order); a button is its own.
    const val inputs = element.call<val>("querySelectorAll", std::string("input"));
    const int32_t count = inputs["length"].as<int32_t>();
    if (count == 0) element.set("tabIndex", index);
    for (int32_t k = 0; k < count; ++k) inputs[k].set("tabIndex", index);
  }
}

std::string TForm::Caption() const {
  return FormPeerOf(*this).caption()["textContent"].as<std::string>();
}

void TForm::SetCaption(std::string_view caption) {
  FormPeerOf(*this).caption().set("textContent", std::string(caption));
}

int32_t TForm::ClientWidth() const { return Design().client_width; }
int32_t TForm::ClientHeight() const { return Design().client_height; }

TControl* TForm::ActiveControl() const {
  for (TComponent* component : Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control != nullptr && control->Focused()) return control;
  }
  return nullptr;
}

void TForm::Show() {
  FormPeerOf(*this).frame().set("hidden", false);
  ApplyScale(*this);
  // Hidden elements take no focus, so the design's first focus comes now.
  if (!Design().active_control.empty()) {
    SetActiveControl(dynamic_cast<TControl*>(FindComponent(Design().active_control)));
  }
}

void TForm::Close() {
  if (AcceptClose()) FormPeerOf(*this).frame().set("hidden", true);
}

}  // namespace quorrin
