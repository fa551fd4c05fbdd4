// "プリンタ設定" and "作成" on a real print server: what the dialog offers,
// what OK and Cancel do to the printer the next sheet goes to, a system
// with printers but no default, and a server that stops answering.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <ostream>

#include "platform/errors.h"
#include "platform/qt/print_service.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/print_server.h"

namespace quorrin::test {
namespace {

// Picks the queue in the dialog's printer list.
std::function<void(QPrintDialog&)> Choose(const QString& queue) {
  return [queue](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    const int index = printers->findText(queue);
    ASSERT_GE(index, 0);
    printers->setCurrentIndex(index);
  };
}

class PrinterSetupServerTest : public FreshWindow {
 protected:
  void SetUp() override {
    FreshWindow::SetUp();
    ASSERT_TRUE(PrintServer::Run("add-queue second"));
  }

  void PrintSheet() {
    MessageBoxWatcher boxes;
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    for (const SeenBox& box : boxes.seen()) ADD_FAILURE() << box.text;
  }
};

TEST_F(PrinterSetupServerTest, TheDialogOffersThePrinterAndItsPaperOnly) {
  QString current;
  std::vector<std::string> shown_buttons;
  bool output_options_hidden = false;
  Qt::WindowModality modality = Qt::NonModal;
  PrintDialogWatcher dialogs(false, [&](QPrintDialog& dialog) {
    current = dialog.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
      if (button->isVisible()) shown_buttons.push_back(button->text().toStdString());
    }
    output_options_hidden =
        !dialog.findChild<QWidget*>(QStringLiteral("QPrintSettingsOutput"))->isVisible();
    modality = dialog.windowModality();
  });
  EXPECT_FALSE(Form1->PrinterSetupDialog1->Execute());
  EXPECT_EQ(dialogs.opened(), 1);
  EXPECT_EQ(current.toStdString(), "capture");
  // Our OK, and Cancel in the toolkit's words for the locale
  // (ToolkitLanguageTest checks those words).
  const QString cancel = QDialogButtonBox(QDialogButtonBox::Cancel).buttons().front()->text();
  EXPECT_EQ(shown_buttons, (std::vector<std::string>{"OK", cancel.toStdString()}));
  EXPECT_TRUE(output_options_hidden);
  EXPECT_EQ(modality, Qt::ApplicationModal);
}

TEST_F(PrinterSetupServerTest, OkSendsTheNextSheetsToTheChosenQueue) {
  {
    PrintDialogWatcher dialogs(true, Choose("second"));
    EXPECT_TRUE(Form1->PrinterSetupDialog1->Execute());
    EXPECT_EQ(dialogs.opened(), 1);
  }
  PrintSheet();
  EXPECT_EQ(PrintServer::CompletedJobs("second"), 1);
  EXPECT_EQ(PrintServer::CompletedJobs("capture"), 0);
}

TEST_F(PrinterSetupServerTest, CancelChangesNothing) {
  {
    PrintDialogWatcher dialogs(false, Choose("second"));
    EXPECT_FALSE(Form1->PrinterSetupDialog1->Execute());
  }
  PrintSheet();
  EXPECT_EQ(PrintServer::CompletedJobs("capture"), 1);
  EXPECT_EQ(PrintServer::CompletedJobs("second"), 0);
}

TEST_F(PrinterSetupServerTest, PrintersWithoutADefaultOpenNoDialog) {
  ASSERT_TRUE(PrintServer::Run("no-default"));
  PrintDialogWatcher dialogs;
  MessageBoxWatcher boxes;
  QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
  EXPECT_EQ(dialogs.opened(), 0);
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].text, "デフォルトプリンタが存在しません.");
}

TEST_F(PrinterSetupServerTest, OnceAPrinterIsChosenTheDialogNoLongerNeedsADefault) {
  {
    PrintDialogWatcher dialogs(true, Choose("second"));
    ASSERT_TRUE(Form1->PrinterSetupDialog1->Execute());
  }
  ASSERT_TRUE(PrintServer::Run("no-default"));
  QString current;
  PrintDialogWatcher dialogs(false, [&](QPrintDialog& dialog) {
    current = dialog.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
  });
  EXPECT_FALSE(Form1->PrinterSetupDialog1->Execute());
  EXPECT_EQ(dialogs.opened(), 1);
  EXPECT_EQ(current.toStdString(), "second");
}

// A server that takes connections and never answers (paused): the button
// gives up at the lookup deadline with the server's name, opens no dialog,
// and opens it as before once the server answers again. Without a choice
// the default is looked up first; with one, the dialog's own questions.
struct HungServerCase {
  const char* name;
  const char* chosen;  // chosen in the dialog before the pause, or null
  const char* dialog_shows;
};

void PrintTo(const HungServerCase& c, std::ostream* out) { *out << c.name; }

class PrinterSetupHungServerTest : public PrinterSetupServerTest,
                                   public testing::WithParamInterface<HungServerCase> {
 protected:
  void TearDown() override {
    PrintServer::Run("resume");
    SetLookupDeadline(kLookupDeadline);
    PrinterSetupServerTest::TearDown();
  }
};

TEST_P(PrinterSetupHungServerTest, TheButtonGivesUpAtTheDeadlineAndWorksAgainAfter) {
  const HungServerCase& c = GetParam();
  if (c.chosen != nullptr) {
    PrintDialogWatcher dialogs(true, Choose(c.chosen));
    ASSERT_TRUE(Form1->PrinterSetupDialog1->Execute());
  }
  constexpr auto kDeadline = std::chrono::seconds(2);
  SetLookupDeadline(kDeadline);
  ASSERT_TRUE(PrintServer::Run("pause"));
  {
    PrintDialogWatcher dialogs;
    MessageBoxWatcher boxes;
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, kDeadline);
    EXPECT_LT(waited, kDeadline + std::chrono::seconds(4)) << "a loaded machine's grace";
    EXPECT_EQ(dialogs.opened(), 0);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text,
              std::string("印刷サービスが応答しません: ") + std::getenv("CUPS_SERVER") + ".");
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
  }
  ASSERT_TRUE(PrintServer::Run("resume"));
  QString current;
  MessageBoxWatcher boxes;
  PrintDialogWatcher dialogs(false, [&](QPrintDialog& dialog) {
    current = dialog.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
  });
  QTest::mouseClick(WidgetOf(*Form1->Button2), Qt::LeftButton);
  EXPECT_EQ(dialogs.opened(), 1);
  EXPECT_EQ(current.toStdString(), c.dialog_shows);
  EXPECT_TRUE(boxes.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrinterSetupHungServerTest,
                         testing::Values(HungServerCase{"TheDefault", nullptr, "capture"},
                                         HungServerCase{"AChosenQueue", "second", "second"}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace quorrin::test
