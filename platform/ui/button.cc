#include "platform/ui/button.h"

#include "platform/ui/event_dispatch.h"

namespace quorrin {

TButton::TButton(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, *this, design)) {}

void TButton::Clicked() {
  // A copy: the handler may replace itself while it runs.
  const TNotifyEvent handler = on_click_;
  DispatchEvent(handler, this);
}

}  // namespace quorrin
