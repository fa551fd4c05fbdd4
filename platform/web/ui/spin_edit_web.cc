#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/beep.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/form.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/spin_text.h"
#include "platform/web/browser_calls_web.h"
#include "platform/web/ui/dom_web.h"
#include "platform/web/ui/peer.h"
#include "platform/web/ui/style_web.h"

namespace quorrin {
namespace {

using emscripten::val;

char32_t DecimalSeparator() {
  static const auto separator = static_cast<char32_t>(quorrin_decimal_separator());
  return separator;
}

// The text's characters, one code point each, and back.
std::u32string CodePoints(const val& text) {
  const val characters = val::global("Array").call<val>("from", text);
  const int32_t count = characters["length"].as<int32_t>();
  std::u32string points;
  for (int32_t i = 0; i < count; ++i) {
    points.push_back(static_cast<char32_t>(characters[i].call<uint32_t>("codePointAt", 0)));
  }
  return points;
}

val Text(std::u32string_view points) {
  val characters = val::array();
  for (char32_t point : points) {
    characters.call<void>(
        "push", val::global("String").call<val>("fromCodePoint", static_cast<uint32_t>(point)));
  }
  return characters.call<val>("join", std::string());
}

bool AcceptsAll(const val& text) { return AcceptsTypedText(CodePoints(text), DecimalSeparator()); }

// The characters of `text` that typing lets through, in order.
val AcceptedPart(const val& text) {
  return Text(AcceptedTypedText(CodePoints(text), DecimalSeparator()));
}

// The label that names an edit for a screen reader, as the reader of the
// window sees it: the nearest label left of the edit on the edit's line
// (たて問題数 before the rows' count). Empty when none stands there.
std::string_view NamingLabel(const TForm& form, const ControlDesign& edit) {
  std::string_view name;
  int32_t nearest_left = INT32_MIN;
  for (const ControlDesign& control : form.Design().controls) {
    if (control.kind != ControlKind::kLabel || !control.visible) continue;
    const bool same_line = control.top < edit.top + edit.height &&
                           edit.top < control.top + std::max(control.height, 1);
    if (same_line && control.left < edit.left && control.left > nearest_left) {
      name = control.name;
      nearest_left = control.left;
    }
  }
  return name;
}

// The edit and its two halves, and the half held down now.
class SpinEditPeer final : public WebPeer {
 public:
  SpinEditPeer(val box, val edit) : WebPeer(std::move(box), std::move(edit)) {}
  int32_t held_delta = 0;
  int32_t repeat_timer = 0;
  // The text before and after the selection that an IME composition
  // replaces, from its start on.
  val composed_before = val::undefined();
  val composed_after = val::undefined();

  void StopRepeat() {
    if (repeat_timer != 0) web::StopTimer(repeat_timer);
    repeat_timer = 0;
    held_delta = 0;
  }
};

void ListenToEdit(const val& edit, TSpinEdit& spin_edit) {
  web::Listen(edit, "keydown", [&spin_edit](val event) {
    // While an IME composes, Enter commits and the arrows pick a candidate.
    if (event["isComposing"].as<bool>() || event["keyCode"].as<int32_t>() == 229) return;
    const std::string key = event["key"].as<std::string>();
    if (key == "ArrowUp" || key == "ArrowDown") {
      event.call<void>("preventDefault");
      spin_edit.Step(key == "ArrowUp" ? +1 : -1);
    } else if (key == "Enter") {
      // No default button takes Enter: the edit refuses it as it refuses
      // any character it does not take.
      event.call<void>("preventDefault");
      Beep();
    }
  });
  // Typed text only; pasted and dropped text are let through whole. An
  // IME's composition cannot be refused while it lasts (its beforeinput is
  // not cancelable): it is mended when committed, below. WebKit commits it
  // as a cancelable insertFromComposition, which keeps what typing takes.
  web::Listen(edit, "beforeinput", [edit](val event) {
    const std::string type = event["inputType"].as<std::string>();
    if (type != "insertText" && type != "insertFromComposition") return;
    if (event["isComposing"].as<bool>() && type == "insertText") return;
    const val data = event["data"];
    if (data.isNull() || data.isUndefined() || AcceptsAll(data)) return;
    event.call<void>("preventDefault");
    Beep();
    const val kept = AcceptedPart(data);
    if (type == "insertFromComposition" && kept["length"].as<int32_t>() > 0) {
      edit.call<void>("setRangeText", kept, edit["selectionStart"], edit["selectionEnd"],
                      std::string("end"));
    }
  });
}

// Drops from the text an IME committed what typing refuses, with the beep;
// what it takes stays, with the caret after it. The committed text is what
// stands between the text that was before and after the composition.
void DropRefusedComposition(const val& edit, SpinEditPeer& peer) {
  const val before = peer.composed_before;
  const val after = peer.composed_after;
  peer.composed_before = peer.composed_after = val::undefined();
  if (before.isUndefined()) return;
  const val value = edit["value"];
  const int32_t start = before["length"].as<int32_t>();
  const int32_t end = value["length"].as<int32_t>() - after["length"].as<int32_t>();
  if (end < start || !value.call<bool>("startsWith", before) ||
      !value.call<bool>("endsWith", after)) {
    return;  // the text changed otherwise meanwhile: nothing to tell apart
  }
  const val committed = value.call<val>("slice", start, end);
  if (AcceptsAll(committed)) return;
  Beep();
  const val kept = AcceptedPart(committed);
  edit.call<void>("setRangeText", kept, start, end, std::string("end"));
}

// Engines differ in whether the committed text's last input comes before or
// after compositionend; a task after it sees the text as committed.
void ListenToComposition(const val& edit, SpinEditPeer& peer) {
  web::Listen(edit, "compositionstart", [edit, &peer](val) {
    const val value = edit["value"];
    peer.composed_before = value.call<val>("slice", 0, edit["selectionStart"]);
    peer.composed_after = value.call<val>("slice", edit["selectionEnd"]);
  });
  web::ListenToStart(edit, "compositionend", [edit, &peer](val) {
    web::StartTimer(0, 0, [edit, &peer] { DropRefusedComposition(edit, peer); });
  });
}

// A press on a half puts the focus in the edit (never on the half) and
// repeats while held; a release over the half steps once more.
void ListenToHalf(const val& half, int32_t delta, TSpinEdit& spin_edit, SpinEditPeer& peer) {
  web::Listen(half, "pointerdown", [half, delta, &spin_edit, &peer](val event) {
    if (event["button"].as<int32_t>() != 0) return;
    event.call<void>("preventDefault");
    peer.focus_element().call<void>("focus");
    half.call<void>("setPointerCapture", event["pointerId"]);
    peer.StopRepeat();
    peer.held_delta = delta;
    peer.repeat_timer = web::StartTimer(kSpinRepeatDelayMs, kSpinRepeatIntervalMs,
                                        [&spin_edit, delta] { spin_edit.Step(delta); });
  });
  web::Listen(half, "pointerup", [half, delta, &spin_edit, &peer](val event) {
    if (peer.held_delta != delta) return;
    peer.StopRepeat();
    const val over =
        web::Document().call<val>("elementFromPoint", event["clientX"], event["clientY"]);
    if (!over.isNull() && half.call<bool>("contains", over)) spin_edit.Step(delta);
  });
  for (const char* type : {"pointercancel", "lostpointercapture"}) {
    web::Listen(half, type, [&peer, delta](val) {
      if (peer.held_delta == delta) peer.StopRepeat();
    });
  }
}

}  // namespace

// A text field with two halves inside its right edge. The rules for typing
// and stepping are the shared ones (spin_text.h); the edit keeps its text as
// typed when the focus leaves.
std::unique_ptr<TControl::Peer> TSpinEdit::NewPeer(TForm& form, TSpinEdit& spin_edit,
                                                   const ControlDesign& design) {
  val box = web::NewControlElement(ElementOf(form), "div", "quorrin-spin-edit", design);
  val edit = web::NewElement("input", "quorrin-spin-text");
  edit.set("type", std::string("text"));
  edit.set("spellcheck", false);
  edit.set("autocomplete", std::string("off"));
  // A tablet shows its digit keys.
  edit.call<void>("setAttribute", std::string("inputmode"), std::string("numeric"));
  // Screen readers call the edit by its label's text, else by its name.
  const std::string_view label = NamingLabel(form, design);
  if (label.empty()) {
    edit.call<void>("setAttribute", std::string("aria-label"), std::string(design.name));
  } else {
    edit.call<void>("setAttribute", std::string("aria-labelledby"), std::string(label));
  }
  web::ApplyFontAndColor(edit, design.font, design.color);
  // The text ends at the buttons and their 1-pixel frame.
  web::SetStyle(edit, "padding-right", web::Px(kSpinButtonWidth + 1));
  box.call<void>("appendChild", edit);
  auto peer = std::make_unique<SpinEditPeer>(box, edit);
  ListenToEdit(edit, spin_edit);
  ListenToComposition(edit, *peer);
  const struct {
    const char* class_name;
    int32_t delta;
  } kHalves[] = {{"quorrin-spin-up", +1}, {"quorrin-spin-down", -1}};
  for (const auto& half_design : kHalves) {
    val half = web::NewElement("div", half_design.class_name);
    half.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    web::SetStyle(half, "width", web::Px(kSpinButtonWidth));
    box.call<void>("appendChild", half);
    ListenToHalf(half, half_design.delta, spin_edit, *peer);
  }
  return peer;
}

std::string TSpinEdit::Text() const {
  return PeerOf(*this).focus_element()["value"].as<std::string>();
}

void TSpinEdit::SetText(std::string_view text) {
  PeerOf(*this).focus_element().set("value", std::string(text));
}

}  // namespace quorrin
