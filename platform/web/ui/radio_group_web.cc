#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/control_metrics.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_group.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// What the window's one radio group chooses: how fine the times are.
constexpr std::string_view kUntitledGroupName = "時こくの細かさ";

val Radios(const TControl& group) {
  return ElementOf(group).call<val>("querySelectorAll", std::string("input"));
}

// The focus goes to the checked radio, or to the first when none is.
class RadioGroupPeer final : public WebPeer {
 public:
  using WebPeer::WebPeer;
  val focus_element() const override {
    const val checked = element().call<val>("querySelector", std::string("input:checked"));
    return checked.isNull() ? element().call<val>("querySelector", std::string("input")) : checked;
  }
};

}  // namespace

// An untitled frame whose top runs through the middle of the empty title
// line, and a column of radios sharing the height below it. The browser
// moves the selection with the arrow keys, and Tab stops at the checked one.
std::unique_ptr<TControl::Peer> TRadioGroup::NewPeer(TForm& form, const ControlDesign& design) {
  val group = web::NewControlElement(ElementOf(form), "div", "quorrin-radio-group", design);
  group.call<void>("setAttribute", std::string("role"), std::string("radiogroup"));
  // Screen readers say what the choice is for: the group's title, or for
  // the window's untitled group of time modes, what they choose.
  group.call<void>("setAttribute", std::string("aria-label"),
                   std::string(design.text.empty() ? kUntitledGroupName : design.text));
  web::ApplyFontAndColor(group, design.font, design.color);
  const int32_t font_height = design.font ? design.font->height : form.Design().font.height;
  const int32_t title = static_cast<int32_t>(std::lround(font_height * 1.25));
  val frame = web::NewElement("div", "quorrin-radio-frame");
  web::SetStyle(frame, "top", web::Px(title / 2));
  group.call<void>("appendChild", frame);
  const auto count = static_cast<int32_t>(design.items.size());
  const int32_t slot =
      std::max(1, (design.height - title - kRadioBottomMargin) / std::max(1, count));
  for (int32_t i = 0; i < count; ++i) {
    val label = web::NewElement("label", "quorrin-radio");
    web::SetStyle(label, "left", web::Px(kRadioSideMargin));
    web::SetStyle(label, "top", web::Px(title + i * slot));
    web::SetStyle(label, "width", web::Px(std::max(1, design.width - 2 * kRadioSideMargin)));
    web::SetStyle(label, "height", web::Px(slot));
    val radio = web::NewElement("input");
    radio.set("type", std::string("radio"));
    radio.set("name", std::string(design.name));
    radio.set("value", i);
    radio.set("checked", i == design.item_index);
    val text = web::NewElement("span");
    text.set("textContent", std::string(design.items[static_cast<size_t>(i)]));
    label.call<void>("appendChild", radio);
    label.call<void>("appendChild", text);
    group.call<void>("appendChild", label);
  }
  return std::make_unique<RadioGroupPeer>(group);
}

int32_t TRadioGroup::ItemIndex() const {
  const val radios = Radios(*this);
  const int32_t count = radios["length"].as<int32_t>();
  for (int32_t i = 0; i < count; ++i) {
    if (radios[i]["checked"].as<bool>()) return i;
  }
  return -1;
}

void TRadioGroup::SetItemIndex(int32_t index) {
  const val radios = Radios(*this);
  const int32_t count = radios["length"].as<int32_t>();
  for (int32_t i = 0; i < count; ++i) radios[i].set("checked", i == index);
}

}  // namespace quorrin
