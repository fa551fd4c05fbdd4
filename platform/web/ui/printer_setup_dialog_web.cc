#include "platform/paper.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/web/browser_calls_web.h"
#include "platform/web/ui/dom_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// The page's dialog, copied afresh each time and filled in with the papers
// and the current choice: the paper and the orientation. The printer itself
// is the browser's to choose, in its print dialog.
val NewDialog(const std::string& id, const PrinterChoice& choice) {
  val dialog = web::FromTemplate("quorrin-setup-dialog-template");
  dialog.set("id", id);
  dialog.call<void>("setAttribute", std::string("aria-labelledby"), id + "-title");
  const auto find = [&dialog](const char* selector) {
    return dialog.call<val>("querySelector", std::string(selector));
  };
  find(".quorrin-dialog-title").set("id", id + "-title");
  find("button[value=ok]").set("id", id + "-ok");
  find("button[value=cancel]").set("id", id + "-cancel");
  val select = find("select[name=paper]");
  for (const Paper& paper : Papers()) {
    val option = web::NewElement("option");
    option.set("value", std::string(paper.label));
    option.set("textContent", std::string(paper.label));
    option.set("selected", paper.label == choice.paper_name);
    select.call<void>("appendChild", option);
  }
  const bool landscape = choice.orientation == PageOrientation::kLandscape;
  find(landscape ? "input[value=landscape]" : "input[value=portrait]").set("checked", true);
  return dialog;
}

}  // namespace

// Modal: the page behind it is inert until it closes, and the handler that
// opened it waits for it. Cancel, Esc or closing it changes nothing.
bool TPrinterSetupDialog::RunDialog(PrinterChoice& choice) {
  const val existing = web::ElementById(Name());
  if (!existing.isNull()) existing.call<void>("remove");
  val dialog = NewDialog(Name(), choice);
  web::Document()["body"].call<void>("appendChild", dialog);
  dialog.call<void>("showModal");
  const bool accepted = quorrin_wait_for_close(dialog.as_handle()) != 0;
  const val form = dialog.call<val>("querySelector", std::string("form"));
  const std::string paper = form["paper"]["value"].as<std::string>();
  const std::string turned = form["orientation"]["value"].as<std::string>();
  dialog.call<void>("remove");
  if (!accepted) return false;
  choice.paper_name = paper;
  choice.orientation =
      turned == "landscape" ? PageOrientation::kLandscape : PageOrientation::kPortrait;
  return true;
}

}  // namespace quorrin
