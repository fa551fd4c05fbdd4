/*
 * Helpers for the window tests, all on top of Qt's event loop. RuntimeDir gives Qt a runtime
 * folder when the environment has none. FreshWindow creates and shows Form1 before each test and
 * deletes it afterwards. The two watchers poll the visible top-level windows on a QTimer every
 * kPollMs. Each open message box or print dialog they find is recorded and then closed, so a test
 * can run code that opens a modal box without blocking. Their timers fire only while an event loop
 * runs, such as the one a modal box runs while it is open.
 */
#include "tests/gui/gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QSet>
#include <QTest>
#include <cstdlib>
#include <exception>

#include "platform/ui/application.h"
#include "platform/ui/application_printer.h"

namespace quorrin::test {
namespace {

// Polling interval of both watchers, in milliseconds.
constexpr int kPollMs = 10;

// Keeps only the top-level widgets of type W that are visible. A box that has already been closed
// but still exists is skipped, so a watcher does not record it twice.
template <typename W>
std::vector<W*> VisibleTopLevels() {
  std::vector<W*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* typed = qobject_cast<W*>(widget); typed != nullptr && typed->isVisible()) {
      found.push_back(typed);
    }
  }
  return found;
}

}  // namespace

// Leaves an existing XDG_RUNTIME_DIR alone. Otherwise it makes a temporary folder and points the
// variable at it, and made_ keeps that folder for the life of this object. If the folder cannot be
// made, the variable stays unset.
RuntimeDir::RuntimeDir() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  try {
    made_ = std::make_unique<TempFolder>("quorrin-gui");
  } catch (const std::exception&) {
    return;  // Qt only warns
  }
  setenv("XDG_RUNTIME_DIR", made_->path().c_str(), 1);
}

RuntimeDir::~RuntimeDir() = default;

// The shape of the application's override cursor, or nullopt when none is set. The watcher stores
// it so a test can see which cursor was showing while a box was up.
std::optional<Qt::CursorShape> OverrideCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  if (cursor == nullptr) return std::nullopt;
  return cursor->shape();
}

// A failed wait for activation ends the test here, before its body runs.
void FreshWindow::SetUp() {
  Application->CreateForm(Form1);
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
}

// Clears the application printer and deletes the form. Form1 is reset to null so the next SetUp
// creates a new one.
void FreshWindow::TearDown() {
  SetApplicationPrinter(nullptr);
  delete Form1;
  Form1 = nullptr;
}

// On each tick, records the title, text, icon, override cursor and the text of every button of
// each visible message box. It then closes the box by clicking its OK button or, if it has none,
// by rejecting it.
MessageBoxWatcher::MessageBoxWatcher() {
  timer_.setInterval(kPollMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    for (QMessageBox* box : VisibleTopLevels<QMessageBox>()) {
      SeenBox seen{.title = box->windowTitle().toStdString(),
                   .text = box->text().toStdString(),
                   .icon = box->icon(),
                   .cursor = OverrideCursor()};
      for (QAbstractButton* button : box->buttons())
        seen.buttons.push_back(button->text().toStdString());
      seen_.push_back(seen);
      box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click()
                                              : box->reject();
    }
  });
  timer_.start();
}

// On each tick, counts each visible print dialog and lets look inspect it when one is given. It
// then accepts or rejects the dialog as asked.
PrintDialogWatcher::PrintDialogWatcher(bool accept, std::function<void(QPrintDialog&)> look) {
  timer_.setInterval(kPollMs);
  QObject::connect(&timer_, &QTimer::timeout, [this, accept, look = std::move(look)] {
    for (QPrintDialog* dialog : VisibleTopLevels<QPrintDialog>()) {
      ++opened_;
      if (look) look(*dialog);
      accept ? dialog->accept() : dialog->reject();
    }
  });
  timer_.start();
}

}  // namespace quorrin::test
