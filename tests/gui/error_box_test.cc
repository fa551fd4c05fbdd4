// The error box: the text it shows for a message, and the box itself.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/error_text.h"
#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

TEST(ErrorBoxTextTest, AFullStopFollowsMessagesThatEndAboveU002E) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"デフォルトプリンタが存在しません", "デフォルトプリンタが存在しません."},
      {"現在印刷中です", "現在印刷中です."},
      {"ゼロによる除算", "ゼロによる除算."},
      {"Printer stopped", "Printer stopped."},
      {"error 42", "error 42."},
      {"a/b", "a/b."},       // "b"
      {"path/", "path/."},   // "/" is U+002F
      {"Done.", "Done."},    // U+002E itself
      {"minus-", "minus-"},  // U+002D
      {"Stop!", "Stop!"},
      {"(see log)", "(see log)"},
      {"trailing blank ", "trailing blank "},
      {"終わり。", "終わり。."},  // the ideographic full stop lies far above
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
  }
}

TEST(ErrorBoxTextTest, ABrokenLastCharacterCountsAsALetter) {
  EXPECT_EQ(ErrorBoxText("abc\xE3\x81"), "abc\xE3\x81.");
  EXPECT_EQ(ErrorBoxText("\x80"), "\x80.");
}

using ErrorBoxTest = FreshWindow;

TEST_F(ErrorBoxTest, ShowsTheMessageUnderTheTitleWithTheErrorIconAndOneOkButton) {
  MessageBoxWatcher watcher;
  Application->ShowException(PrinterError("デフォルトプリンタが存在しません"));
  Application->ShowException(PrinterError("Done."));
  ASSERT_EQ(watcher.seen().size(), 2u);
  EXPECT_EQ(watcher.seen()[0].title, "Quorrin");
  EXPECT_EQ(watcher.seen()[0].text, "デフォルトプリンタが存在しません.");
  EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::Critical);
  EXPECT_EQ(watcher.seen()[0].buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(watcher.seen()[1].text, "Done.");
}

// A failure in a handler ends the handler, is shown, and the window goes on.
TEST_F(ErrorBoxTest, AFailingHandlerIsShownAndTheWindowGoesOn) {
  MessageBoxWatcher watcher;
  int after_throw = 0;
  Form1->Button2->SetOnClick([&](TObject*) {
    throw PrinterError("選択したプリンタは有効ではありません");
    ++after_throw;
  });
  QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
  EXPECT_EQ(after_throw, 0);
  ASSERT_EQ(watcher.seen().size(), 2u);
  EXPECT_EQ(watcher.seen()[1].text, "選択したプリンタは有効ではありません.");
  EXPECT_TRUE(window()->isVisible());
}

}  // namespace
}  // namespace quorrin::test
