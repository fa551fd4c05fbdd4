// The printer setup dialog speaks the user's language: Qt's own catalogue
// for the locale is loaded at start-up, and only the texts that are ours
// stay as they are. ctest runs this once under each locale of the table.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <string>
#include <vector>

#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

struct DialogWords {
  const char* locale;  // QLocale::system().name()
  std::vector<std::string> buttons;
  std::string properties;
};

const DialogWords kWords[] = {
    {"C", {"OK", "Cancel"}, "P&roperties"},
    {"ja_JP", {"OK", "キャンセル"}, "プロパティ(&R)"},
};

using ToolkitLanguageTest = FreshWindow;

TEST_F(ToolkitLanguageTest, SetupDialogSpeaksTheLocalesLanguage) {
  const std::string locale = QLocale::system().name().toStdString();
  const DialogWords* words = nullptr;
  for (const DialogWords& row : kWords) {
    if (locale == row.locale) words = &row;
  }
  if (words == nullptr) GTEST_SKIP() << "no expectations for locale " << locale;

  std::string title, properties;
  std::vector<std::string> buttons;
  PrintDialogWatcher dialogs(false, [&](QPrintDialog& dialog) {
    title = dialog.windowTitle().toStdString();
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
      if (button->isVisible()) buttons.push_back(button->text().toStdString());
    }
    properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"))->text().toStdString();
  });
  Form1->PrinterSetupDialog1->Execute();
  ASSERT_EQ(dialogs.opened(), 1);
  EXPECT_EQ(title, "プリンタの設定");  // ours, in every language
  EXPECT_EQ(buttons, words->buttons);
  EXPECT_EQ(properties, words->properties);
}

}  // namespace
}  // namespace quorrin::test
