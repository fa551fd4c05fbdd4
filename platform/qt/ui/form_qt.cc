#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/qt/ui/form_window.h"
#include "platform/qt/ui/icon.h"
#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/spin_edit.h"

namespace quorrin {
namespace {

Qt::WindowFlags FrameFlags(BorderStyle style, const BorderIcons& icons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (style == BorderStyle::kNone) return flags | Qt::FramelessWindowHint;
  flags |= Qt::WindowTitleHint;
  if (style == BorderStyle::kDialog) flags = (flags & ~Qt::Window) | Qt::Dialog;
  if (icons.system_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // Only a sizeable or single frame has the minimise and maximise boxes.
  if (style != BorderStyle::kDialog) {
    if (icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace

void FormWindow::closeEvent(QCloseEvent* event) {
  // The handler that is running may still draw on this window or read its
  // controls; the close happens once it has returned.
  if (HandlerRunning()) {
    DeferClose(&form_);
    event->ignore();
    return;
  }
  event->accept();
  if (Application->MainForm() == &form_) Application->Terminate();
}

TForm::TForm(const FormDesign& design)
    : TControl(design.name, MakePeer(new FormWindow(*this))), design_(design) {
  QWidget& window = *WidgetOf(*this);
  window.setWindowFlags(FrameFlags(design.border_style, design.border_icons));
  window.setWindowTitle(ToQString(design.caption));
  // The widget's size is its client area; the frame comes on top.
  window.resize(design.client_width, design.client_height);
  if (design.border_style != BorderStyle::kSizeable) window.setFixedSize(window.size());
  ApplyFontAndColor(window, design.font, design.color, QPalette::WindowText, QPalette::Window);
  if (!design.icon_files.empty()) window.setWindowIcon(MakeIcon(design.icon_files));
  if (design.position == FormPosition::kScreenCenter) {
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
  }
  CreateComponents();
  ApplyTabOrder();
  if (!design.active_control.empty()) {
    SetActiveControl(dynamic_cast<TControl*>(FindComponent(design.active_control)));
  }
}

TForm::~TForm() {
  ForgetDeferredClose(this);
  // The controls' widgets are children of the window: they go first, while
  // the window they belong to is still there.
  DestroyComponents();
}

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
  std::vector<const ControlDesign*> order;
  for (const ControlDesign& control : design_.controls) {
    if (control.tab_order >= 0) order.push_back(&control);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->tab_order < b->tab_order; });
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(WidgetOf(*dynamic_cast<TControl*>(FindComponent(order[i - 1]->name))),
                         WidgetOf(*dynamic_cast<TControl*>(FindComponent(order[i]->name))));
  }
}

void TForm::BindHandlers(std::initializer_list<NamedHandler> handlers) {
  for (const ControlDesign& control : design_.controls) {
    if (control.on_click.empty()) continue;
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

std::string TForm::Caption() const { return ToUtf8(WidgetOf(*this)->windowTitle()); }

void TForm::SetCaption(std::string_view caption) {
  WidgetOf(*this)->setWindowTitle(ToQString(caption));
}

int32_t TForm::ClientWidth() const { return WidgetOf(*this)->width(); }
int32_t TForm::ClientHeight() const { return WidgetOf(*this)->height(); }

TControl* TForm::ActiveControl() const {
  QWidget* focus = WidgetOf(*this)->focusWidget();
  if (focus == nullptr) return nullptr;
  for (TComponent* component : Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr) continue;
    QWidget* widget = WidgetOf(*control);
    if (widget == focus || widget->isAncestorOf(focus)) return control;
  }
  return nullptr;
}

void TForm::SetActiveControl(TControl* control) {
  if (control != nullptr) control->SetFocus();
}

void TForm::Show() {
  QWidget& window = *WidgetOf(*this);
  window.show();
  window.raise();
  window.activateWindow();
}

void TForm::Close() { WidgetOf(*this)->close(); }

}  // namespace quorrin
