// The top-level widget of a TForm. Its close box goes through the form's
// rules: a close while a handler runs waits for the handler, and closing
// the main form ends the application's event loop.
#ifndef QUORRIN_PLATFORM_QT_UI_FORM_WINDOW_H_
#define QUORRIN_PLATFORM_QT_UI_FORM_WINDOW_H_

#include <QCloseEvent>
#include <QWidget>

namespace quorrin {

class TForm;

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(TForm& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm& form_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_FORM_WINDOW_H_
