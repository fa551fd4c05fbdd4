/*
 * Builds a window from its design. The constructor makes the toolkit window, creates each listed
 * component owned by the form, applies the tab order and focuses the design's active control. A
 * program's form class then calls BindHandlers to give each button the handler its design names.
 * Closing goes through AcceptClose, which puts the close off while any handler runs and ends the
 * application when the main form closes.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/spin_edit.h"

namespace quorrin {

TForm::TForm(const FormDesign& design)
    : TControl(design.name, NewPeer(*this, design)), design_(design) {
  // The components must exist before the tab order and the active control look them up by name.
  CreateComponents();
  ApplyTabOrder();
  if (!design.active_control.empty()) {
    // A name that finds no control gives null here, which SetActiveControl ignores.
    SetActiveControl(dynamic_cast<TControl*>(FindComponent(design.active_control)));
  }
}

TForm::~TForm() {
  // Taking the form off the pending list keeps the outermost handler's return from closing a
  // destroyed form.
  ForgetDeferredClose(this);
  // The controls' widgets belong to the window: they go first, while the
  // window is still there.
  DestroyComponents();
}

// Components are inserted in design order, so FindComponent returns the first of any repeated
// name.
void TForm::CreateComponents() {
  for (const ControlDesign& control : design_.controls) {
    TComponent* component = nullptr;
    switch (control.kind) {
      case ControlKind::kButton:
        component = new TButton(*this, control);
        break;
      case ControlKind::kLabel:
        component = new TLabel(*this, control);
        break;
      case ControlKind::kSpinEdit:
        component = new TSpinEdit(*this, control);
        break;
      case ControlKind::kRadioGroup:
        component = new TRadioGroup(*this, control);
        break;
      case ControlKind::kImage:
        component = new TImage(*this, control);
        break;
      case ControlKind::kPrinterSetupDialog:
        component = new TPrinterSetupDialog(control);
        break;
    }
    InsertComponent(component);
  }
}

void TForm::ApplyTabOrder() {
  std::vector<const ControlDesign*> designs;
  for (const ControlDesign& control : design_.controls) {
    // A negative tab_order keeps the control out of Tab's path.
    if (control.tab_order >= 0) designs.push_back(&control);
  }
  // The sort is stable, so equal orders keep design order: orders 2, 0, 2 give the second control,
  // then the first, then the third.
  std::stable_sort(designs.begin(), designs.end(),
                   [](const auto* a, const auto* b) { return a->tab_order < b->tab_order; });
  std::vector<TControl*> order;
  for (const ControlDesign* control : designs) {
    auto* found = dynamic_cast<TControl*>(FindComponent(control->name));
    if (found == nullptr) {
      throw std::logic_error("form " + std::string(design_.name) + " has no control " +
                             std::string(control->name) + " for its tab order");
    }
    order.push_back(found);
  }
  SetTabOrder(order);
}

// Each design's on_click must match a given name, and the control it is on must be a button.
void TForm::BindHandlers(std::initializer_list<NamedHandler> handlers) {
  for (const ControlDesign& control : design_.controls) {
    if (control.on_click.empty()) continue;
    // When names repeat, the first handler given with that name is the one used.
    const auto handler = std::find_if(handlers.begin(), handlers.end(), [&](const auto& named) {
      return named.name == control.on_click;
    });
    if (handler == handlers.end()) {
      throw std::logic_error("form " + std::string(design_.name) + " has no handler " +
                             std::string(control.on_click));
    }
    auto* button = dynamic_cast<TButton*>(FindComponent(control.name));
    if (button == nullptr) {
      throw std::logic_error("only buttons take a click handler: " + std::string(control.name));
    }
    button->SetOnClick(handler->handler);
  }
}

void TForm::SetActiveControl(TControl* control) {
  if (control != nullptr) control->SetFocus();
}

bool TForm::AcceptClose() {
  // The handler that is running may still draw on this window or read its
  // controls; the close happens once it has returned.
  if (HandlerRunning()) {
    DeferClose(this);
    return false;
  }
  // Terminating here, once the main form accepts the close, is what ends the application's Run.
  if (Application->MainForm() == this) Application->Terminate();
  return true;
}

}  // namespace quorrin
