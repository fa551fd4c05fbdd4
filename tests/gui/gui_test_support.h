// Shared by the window tests: a fresh window for each test, and watchers
// that answer the modal boxes and dialogs the window opens.
#ifndef QUORRIN_TESTS_GUI_GUI_TEST_SUPPORT_H_
#define QUORRIN_TESTS_GUI_GUI_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/qt/ui/peer.h"
#include "tests/test_support.h"

namespace quorrin::test {

// Gives Qt a private XDG_RUNTIME_DIR (mode 0700) for the process when it
// has none, and removes it again.
class RuntimeDir {
 public:
  RuntimeDir();
  RuntimeDir(const RuntimeDir&) = delete;
  RuntimeDir& operator=(const RuntimeDir&) = delete;
  ~RuntimeDir();

 private:
  std::unique_ptr<TempFolder> made_;
};

// Form1 as the program makes it, shown and active, and gone again after
// the test.
class FreshWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QWidget* window() const { return WidgetOf(*Form1); }
};

// The pointer the program puts over all its windows, if it puts one.
std::optional<Qt::CursorShape> OverrideCursor();

struct SeenBox {
  std::string title;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
  std::optional<Qt::CursorShape> cursor;  // OverrideCursor() while it showed
};

// While it lives, answers every message box that opens with OK, after
// noting what it showed.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  const std::vector<SeenBox>& seen() const { return seen_; }

 private:
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

// While it lives, counts the print dialogs that open, lets `look` see
// (and change) each one, then cancels it or, when asked to, accepts it.
class PrintDialogWatcher {
 public:
  explicit PrintDialogWatcher(bool accept = false, std::function<void(QPrintDialog&)> look = {});
  int opened() const { return opened_; }

 private:
  QTimer timer_;
  int opened_ = 0;
};

}  // namespace quorrin::test

#endif  // QUORRIN_TESTS_GUI_GUI_TEST_SUPPORT_H_
