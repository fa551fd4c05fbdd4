// How the toolkit runs a handler: every exception the handler lets escape
// ends it and goes to the application's error box, and a window that was
// asked to close meanwhile closes only once the outermost handler has
// returned, so no handler runs on a window that is gone.
#ifndef QUORRIN_PLATFORM_UI_EVENT_DISPATCH_H_
#define QUORRIN_PLATFORM_UI_EVENT_DISPATCH_H_

#include "platform/ui/object.h"

namespace quorrin {

class TForm;

// Never throws. Handlers may nest: one that lets events in can be
// re-entered by the next click.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

// Whether a handler is running now, at any depth.
bool HandlerRunning();

// Closes `form` (TForm::Close) when the running handlers have returned.
void DeferClose(TForm* form);
// For a form that goes away before then.
void ForgetDeferredClose(TForm* form);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_EVENT_DISPATCH_H_
