/*
 * Runs each handler under a depth count, catching whatever it throws for the application's error
 * box. Closes requested meanwhile are held until the outermost handler returns.
 */
#include "platform/ui/event_dispatch.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace quorrin {
namespace {

// Counts nested handlers, since a handler that lets events in can start another before it returns.
int handler_depth = 0;

std::vector<TForm*>& PendingCloses() {
  static auto* pending = new std::vector<TForm*>();
  return *pending;
}

}  // namespace

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  std::exception_ptr failure;
  ++handler_depth;
  try {
    handler(sender);
  } catch (...) {
    failure = std::current_exception();
  }
  --handler_depth;
  if (failure) Application->HandleException(failure);
  // A nested handler stops here, so the handlers outside it still find their forms open.
  if (handler_depth > 0) return;
  // Closing may start more handlers; take the list first.
  std::vector<TForm*> closing;
  closing.swap(PendingCloses());
  for (TForm* form : closing) form->Close();
}

bool HandlerRunning() { return handler_depth > 0; }

void DeferClose(TForm* form) {
  std::vector<TForm*>& pending = PendingCloses();
  // A form asked to close twice is closed only once.
  if (std::find(pending.begin(), pending.end(), form) == pending.end()) pending.push_back(form);
}

void ForgetDeferredClose(TForm* form) { std::erase(PendingCloses(), form); }

}  // namespace quorrin
