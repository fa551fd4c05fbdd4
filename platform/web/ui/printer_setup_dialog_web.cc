#include "platform/paper.h"
#include "platform/ui/application_printer.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/web/ui/dom_web.h"

namespace quorrin {
namespace {

using emscripten::val;

val Labelled(const char* tag, const std::string& text) {
  val element = web::NewElement(tag);
  element.set("textContent", text);
  return element;
}

val Radio(const char* name, const char* value, const char* text, bool checked) {
  val label = web::NewElement("label", "quorrin-choice");
  val radio = web::NewElement("input");
  radio.set("type", std::string("radio"));
  radio.set("name", std::string(name));
  radio.set("value", std::string(value));
  radio.set("checked", checked);
  label.call<void>("appendChild", radio);
  label.call<void>("appendChild", Labelled("span", text));
  return label;
}

// The dialog, made afresh each time on the current choice: the paper and
// the orientation. The printer itself is the browser's to choose, in its
// print dialog.
val NewDialog(const std::string& id, const PrinterChoice& choice) {
  val dialog = web::NewElement("dialog", "quorrin-setup-dialog");
  dialog.set("id", id);
  dialog.call<void>("setAttribute", std::string("aria-labelledby"), id + "-title");
  val title = Labelled("div", "プリンタの設定");
  title.set("className", std::string("quorrin-dialog-title"));
  title.set("id", id + "-title");
  dialog.call<void>("appendChild", title);

  val form = web::NewElement("form", "quorrin-setup-form");
  form.set("method", std::string("dialog"));
  form.call<void>("appendChild",
                  Labelled("p", "プリンタは、印刷のときにブラウザーの画面で選びます。"));

  val paper_group = web::NewElement("fieldset");
  paper_group.call<void>("appendChild", Labelled("legend", "用紙"));
  val size_label = Labelled("label", "サイズ ");
  val select = web::NewElement("select");
  select.set("name", std::string("paper"));
  for (const Paper& paper : Papers()) {
    val option = Labelled("option", std::string(paper.label));
    option.set("value", std::string(paper.label));
    option.set("selected", paper.label == choice.paper_name);
    select.call<void>("appendChild", option);
  }
  size_label.call<void>("appendChild", select);
  paper_group.call<void>("appendChild", size_label);
  form.call<void>("appendChild", paper_group);

  const bool landscape = choice.orientation == PageOrientation::kLandscape;
  val orientation = web::NewElement("fieldset");
  orientation.call<void>("appendChild", Labelled("legend", "印刷の向き"));
  orientation.call<void>("appendChild", Radio("orientation", "portrait", "縦", !landscape));
  orientation.call<void>("appendChild", Radio("orientation", "landscape", "横", landscape));
  form.call<void>("appendChild", orientation);

  val buttons = web::NewElement("div", "quorrin-dialog-buttons");
  val ok = Labelled("button", "OK");
  ok.set("value", std::string("ok"));
  ok.set("className", std::string("quorrin-button"));
  ok.set("id", id + "-ok");
  val cancel = Labelled("button", "キャンセル");
  cancel.set("value", std::string("cancel"));
  cancel.set("className", std::string("quorrin-button"));
  cancel.set("id", id + "-cancel");
  buttons.call<void>("appendChild", ok);
  buttons.call<void>("appendChild", cancel);
  form.call<void>("appendChild", buttons);
  dialog.call<void>("appendChild", form);
  return dialog;
}

}  // namespace

// Modal: the page behind it is inert until it closes. A browser cannot hold
// the handler while it is open, so this gives false at once; OK then makes
// the choice current itself, and Cancel, Esc or closing it changes nothing.
bool TPrinterSetupDialog::RunDialog(PrinterChoice& choice) {
  const val existing = web::ElementById(Name());
  if (!existing.isNull()) existing.call<void>("remove");
  val dialog = NewDialog(Name(), choice);
  web::Document()["body"].call<void>("appendChild", dialog);
  web::Listen(dialog, "close", [dialog, choice](val) mutable {
    const bool accepted = dialog["returnValue"].as<std::string>() == "ok";
    const val form = dialog.call<val>("querySelector", std::string("form"));
    const std::string paper = form["paper"]["value"].as<std::string>();
    const std::string turned = form["orientation"]["value"].as<std::string>();
    dialog.call<void>("remove");
    if (!accepted) return;
    choice.paper_name = paper;
    choice.orientation =
        turned == "landscape" ? PageOrientation::kLandscape : PageOrientation::kPortrait;
    ChoosePrinter(choice);
  });
  dialog.call<void>("showModal");
  return false;
}

}  // namespace quorrin
