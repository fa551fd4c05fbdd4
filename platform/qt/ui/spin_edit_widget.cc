#include "platform/qt/ui/spin_edit_widget.h"

#include <QLocale>
#include <QStringView>

#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/beep.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/spin_text.h"

namespace quorrin {
namespace {

// 96-dpi pixels. The digits fit beside the buttons only when the text
// starts right at the frame.
constexpr int kFrame = 1;
// QLineEdit keeps this much between the edge of its text area and the text,
// on both sides; the margins below give it back.
constexpr int kEditPadding = 2;

char32_t DecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? U'.' : separator.toUcs4().front();
}

bool AcceptsAll(const QString& text) {
  return AcceptsTypedText(text.toStdU32String(), DecimalSeparator());
}

QString Accepted(const QString& text) {
  return QString::fromStdU32String(AcceptedTypedText(text.toStdU32String(), DecimalSeparator()));
}

void SetUpButton(QToolButton& button, Qt::ArrowType arrow) {
  button.setArrowType(arrow);
  // Clicking a button puts the focus in the edit, never on the button.
  button.setFocusPolicy(Qt::NoFocus);
  button.setAutoRepeat(true);
  button.setAutoRepeatDelay(kSpinRepeatDelayMs);
  button.setAutoRepeatInterval(kSpinRepeatIntervalMs);
  button.setCursor(Qt::ArrowCursor);
}

}  // namespace

void SpinLineEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      step_(+1);
      return;
    case Qt::Key_Down:
      step_(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // No default button takes Enter: the edit refuses it like any other
      // character it does not take.
      Beep();
      return;
    default:
      break;
  }
  // With Ctrl held a key is a shortcut (paste, select all...), whatever
  // text the keyboard gives it; the edit inserts none of it.
  const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (!shortcut && !AcceptsAll(event->text())) {
    Beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void SpinLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Text composed with an input method arrives here rather than as keys;
  // the same characters get through, and the composition itself is left
  // alone.
  const QString commit = event->commitString();
  const QString kept = Accepted(commit);
  if (kept == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  Beep();
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

SpinEditWidget::SpinEditWidget(QWidget* parent, std::function<void(int32_t)> step)
    : QWidget(parent),
      step_(std::move(step)),
      edit_(this, [this](int32_t delta) { step_(delta); }),
      up_(&edit_),
      down_(&edit_) {
  setFocusProxy(&edit_);
  setFocusPolicy(Qt::StrongFocus);
  // The text area runs from the frame to the buttons.
  edit_.setTextMargins(-kEditPadding, 0, kSpinButtonWidth - kEditPadding, 0);
  SetUpButton(up_, Qt::UpArrow);
  SetUpButton(down_, Qt::DownArrow);
  for (QToolButton* button : {&up_, &down_}) {
    connect(button, &QToolButton::pressed, this, [this] { edit_.setFocus(Qt::MouseFocusReason); });
  }
  // clicked comes on release over the button and at each repeat while held.
  connect(&up_, &QToolButton::clicked, this, [this] { step_(+1); });
  connect(&down_, &QToolButton::clicked, this, [this] { step_(-1); });
}

void SpinEditWidget::resizeEvent(QResizeEvent* /*event*/) {
  edit_.setGeometry(rect());
  // Inside the edit's frame, the upper half and the lower half.
  const int inner = height() - 2 * kFrame;
  const int left = width() - kFrame - kSpinButtonWidth;
  up_.setGeometry(left, kFrame, kSpinButtonWidth, inner / 2);
  down_.setGeometry(left, kFrame + inner / 2, kSpinButtonWidth, inner - inner / 2);
}

}  // namespace quorrin
