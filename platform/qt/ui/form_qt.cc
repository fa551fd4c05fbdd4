/*
 * Builds a form's top-level FormWindow from its design and maps the form's caption, client size,
 * tab order, active control, showing and closing onto that window. FrameFlags turns the border
 * style and icons into window flags. Every close, whether from Close or from the close box, passes
 * through FormWindow::closeEvent, and the form's AcceptClose decides whether it happens.
 */
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "platform/qt/ui/form_window.h"
#include "platform/qt/ui/icon.h"
#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/form.h"

namespace quorrin {
namespace {

Qt::WindowFlags FrameFlags(BorderStyle style, const BorderIcons& icons) {
  // CustomizeWindowHint turns off the default title-bar hints, so only the hints added below
  // appear.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (style == BorderStyle::kNone) return flags | Qt::FramelessWindowHint;
  flags |= Qt::WindowTitleHint;
  // Qt::Dialog already contains the Window bit, so this gives exactly the Dialog window type.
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
  if (form_.AcceptClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

std::unique_ptr<TControl::Peer> TForm::NewPeer(TForm& form, const FormDesign& design) {
  auto* window = new FormWindow(form);
  window->setWindowFlags(FrameFlags(design.border_style, design.border_icons));
  window->setWindowTitle(ToQString(design.caption));
  // The widget's size is its client area; the frame comes on top.
  window->resize(design.client_width, design.client_height);
  // Every style but sizeable fixes the size: the size just set becomes both the minimum and the
  // maximum.
  if (design.border_style != BorderStyle::kSizeable) window->setFixedSize(window->size());
  ApplyFontAndColor(*window, design.font, design.color, QPalette::WindowText, QPalette::Window);
  if (!design.icon_files.empty()) window->setWindowIcon(MakeIcon(design.icon_files));
  if (design.position == FormPosition::kScreenCenter) {
    // Centres the window in its screen's available area: for an 800×600 area at (0,0) and a
    // 200×100 window, it moves to (300, 250).
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
  }
  return MakeQtPeer(window);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  // Links each control to the next one. With fewer than two controls nothing is set; [a, b, c]
  // gives a→b, then b→c.
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(WidgetOf(*order[i - 1]), WidgetOf(*order[i]));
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
  // Returns the first control, in Components() order, whose widget is the focus widget or contains
  // it; components that are not controls are skipped.
  for (TComponent* component : Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr) continue;
    QWidget* widget = WidgetOf(*control);
    if (widget == focus || widget->isAncestorOf(focus)) return control;
  }
  return nullptr;
}

void TForm::Show() {
  QWidget& window = *WidgetOf(*this);
  // raise and activateWindow bring a form that is already shown to the front and give it the
  // keyboard.
  window.show();
  window.raise();
  window.activateWindow();
}

// close() sends a close event, so AcceptClose can still refuse it in closeEvent.
void TForm::Close() { WidgetOf(*this)->close(); }

}  // namespace quorrin
