// "プリンタ設定" on a machine without a default printer.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/errors.h"
#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

using PrinterSetupTest = FreshWindow;

// Execute must throw PrinterError before any dialog shows; if it returns normally, the next line
// records the failure.
TEST_F(PrinterSetupTest, WithoutADefaultPrinterNoDialogOpens) {
  PrintDialogWatcher dialogs;
  try {
    Form1->PrinterSetupDialog1->Execute();
    ADD_FAILURE() << "no failure";
  } catch (const PrinterError& error) {
    EXPECT_STREQ(error.what(), "デフォルトプリンタが存在しません");
  }
  // Lets queued events run for a moment, so a dialog opened late would still be counted.
  QTest::qWait(50);
  EXPECT_EQ(dialogs.opened(), 0);
}

TEST_F(PrinterSetupTest, TheButtonShowsTheFailureInTheErrorBox) {
  PrintDialogWatcher dialogs;
  MessageBoxWatcher boxes;
  // Through the button the failure comes out as an error box rather than an exception, with a full
  // stop added to the text.
  QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
  EXPECT_EQ(dialogs.opened(), 0);
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].title, "Quorrin");
  EXPECT_EQ(boxes.seen()[0].text, "デフォルトプリンタが存在しません.");
  EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace quorrin::test
