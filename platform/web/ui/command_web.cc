#include "platform/web/ui/command_web.h"

#include "platform/ui/event_dispatch.h"
#include "platform/web/browser_printer_web.h"

namespace quorrin::web {

void RunCommand(const std::function<void()>& command) {
  // The handler's own rule for failures: the error box, once.
  DispatchEvent([&command](TObject*) { command(); }, nullptr);
  // A command that another one started (a Click() from a handler) prints
  // into the outer one's print, which goes to the browser as one.
  if (HandlerRunning()) return;
  DispatchEvent([](TObject*) { PagePrinter().FinishCommand(); }, nullptr);
}

}  // namespace quorrin::web
