#include "platform/web/ui/command_web.h"

#include <exception>

#include "platform/web/browser_printer_web.h"
#include "platform/ui/application.h"

namespace quorrin::web {

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
  try {
    PagePrinter().FinishCommand();
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
}

}  // namespace quorrin::web
