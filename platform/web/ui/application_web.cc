#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/web/browser_printer_web.h"
#include "platform/web/ui/dom_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// The page's box, copied in once and kept.
val ErrorBox() {
  val box = web::ElementById("quorrin-error-box");
  if (!box.isNull()) return box;
  box = web::FromTemplate("quorrin-error-box-template");
  web::Document()["body"].call<void>("appendChild", box);
  return box;
}

// The sheet's pictures are the window's holders', named as the sheet tool
// names them.
void ConnectPagePrinter(const TForm& form) {
  PagePrinter().SetPictureNamer(HolderPictureNamer(form));
}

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
  val box = val::null();
  try {
    box = ErrorBox();
  } catch (const std::logic_error&) {
    // A page without the box still says what went wrong.
    val::global("alert")(title_ + "\n\n" + text);
    return;
  }
  web::ElementById("quorrin-error-title").set("textContent", title_);
  web::ElementById("quorrin-error-text").set("textContent", text);
  if (!box["open"].as<bool>()) box.call<void>("showModal");
  box.call<val>("querySelector", std::string("button")).call<void>("focus");
}

}  // namespace quorrin
