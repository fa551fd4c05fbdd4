#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/web/browser_printer_web.h"
#include "platform/web/ui/dom_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// The error icon: a red disc with a white cross, as the systems draw it.
constexpr char kErrorIcon[] =
    "<svg viewBox=\"0 0 32 32\" width=\"32\" height=\"32\" aria-hidden=\"true\">"
    "<circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#d93025\"/>"
    "<path d=\"M10 10 22 22M22 10 10 22\" stroke=\"#fff\" stroke-width=\"3.5\" "
    "stroke-linecap=\"round\"/></svg>";

// The box, made once and kept in the page.
val ErrorBox(const std::string& title) {
  val box = web::ElementById("quorrin-error-box");
  if (!box.isNull()) return box;
  box = web::NewElement("dialog", "quorrin-message-box");
  box.set("id", std::string("quorrin-error-box"));
  box.call<void>("setAttribute", std::string("aria-labelledby"),
                 std::string("quorrin-error-title"));
  val caption = web::NewElement("div", "quorrin-dialog-title");
  caption.set("id", std::string("quorrin-error-title"));
  caption.set("textContent", title);
  val body = web::NewElement("div", "quorrin-message-body");
  val icon = web::NewElement("span", "quorrin-message-icon");
  icon.set("innerHTML", std::string(kErrorIcon));
  val text = web::NewElement("p", "quorrin-message-text");
  text.set("id", std::string("quorrin-error-text"));
  body.call<void>("appendChild", icon);
  body.call<void>("appendChild", text);
  val form = web::NewElement("form", "quorrin-dialog-buttons");
  form.set("method", std::string("dialog"));
  val ok = web::NewElement("button", "quorrin-button");
  ok.set("value", std::string("ok"));
  ok.set("textContent", std::string("OK"));
  form.call<void>("appendChild", ok);
  box.call<void>("appendChild", caption);
  box.call<void>("appendChild", body);
  box.call<void>("appendChild", form);
  web::Document()["body"].call<void>("appendChild", box);
  return box;
}

// The sheet's pictures are the window's holders', named as the sheet tool
// names them.
void ConnectPagePrinter(const TForm& form) { PagePrinter().SetPictureNamer(HolderPictureNamer(form)); }

}  // namespace

// The page is there before the program starts: nothing to start.
void TApplication::Initialize() {}

// The title shows only in the error box: the page has its own.
void TApplication::TitleChanged() {}

// The page's own icon and manifest stand for the program.
void TApplication::ApplyIcon() {}
void TApplication::SetVersionInfo(const VersionInfo& /*info*/) {}
void TApplication::SetDesktopFileName(std::string_view /*name*/) {}

// The browser runs the events: the program stays loaded once main returns.
void TApplication::RunEventLoop() { ConnectPagePrinter(*main_form_); }

// A browser cannot hand out events while a handler runs; nothing can click
// twice meanwhile, since nothing else runs either.
void TApplication::ProcessMessages() {}

void TApplication::QuitEventLoop() {}

// Modal: the page behind it is inert until OK. The box cannot hold the
// handler that failed, which has returned by the time the user reads it.
void TApplication::ShowErrorBox(const std::string& text) {
  val box = ErrorBox(title_);
  web::ElementById("quorrin-error-title").set("textContent", title_);
  web::ElementById("quorrin-error-text").set("textContent", text);
  if (!box["open"].as<bool>()) box.call<void>("showModal");
  box.call<val>("querySelector", std::string("button")).call<void>("focus");
}

}  // namespace quorrin
