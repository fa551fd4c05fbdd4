// The spin edit's widgets: a line edit with two arrow buttons inside its
// right edge. The rules for typing are in platform/ui/spin_text.h; a step is
// the spin edit's own (TSpinEdit::Step).
#ifndef QUORRIN_PLATFORM_QT_UI_SPIN_EDIT_WIDGET_H_
#define QUORRIN_PLATFORM_QT_UI_SPIN_EDIT_WIDGET_H_

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace quorrin {

// Drops typed characters the spin edit does not take, with a beep, and turns
// the Up and Down keys into steps.
class SpinLineEdit final : public QLineEdit {
 public:
  SpinLineEdit(QWidget* parent, std::function<void(int32_t)> step)
      : QLineEdit(parent), step_(std::move(step)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  std::function<void(int32_t)> step_;
};

class SpinEditWidget final : public QWidget {
 public:
  // `step` is called with +1 or -1 for each step of the buttons.
  SpinEditWidget(QWidget* parent, std::function<void(int32_t)> step);

  QLineEdit* edit() { return &edit_; }
  QToolButton* up_button() { return &up_; }
  QToolButton* down_button() { return &down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void(int32_t)> step_;
  SpinLineEdit edit_;
  QToolButton up_;
  QToolButton down_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_SPIN_EDIT_WIDGET_H_
