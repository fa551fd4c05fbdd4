/*
 * Sends each refused-key sound to the test hook when one is set, and otherwise to the toolkit's
 * system beep.
 */
#include "platform/ui/beep.h"

namespace quorrin {
namespace {

std::function<void()>& Hook() {
  static auto* hook = new std::function<void()>();
  return *hook;
}

}  // namespace

void Beep() {
  if (Hook()) {
    Hook()();
  } else {
    SystemBeep();
  }
}

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace quorrin
