// "作成" on a recording printer: what reaches the sheet, a second click
// while the first sheet is being made, and closing the window meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

#include "platform/errors.h"
#include "platform/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/application_printer.h"
#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

// Runs `on_open` as each job opens, before anything is drawn, and notes
// whether the window was still on the screen when the page was handed over.
class ScriptedPrinter : public RecordingPrinter {
 public:
  ScriptedPrinter() : RecordingPrinter(4760, 6814) {}

  std::function<void()> on_open;
  bool window_visible_at_close = false;

 protected:
  Surface& OpenJob() override {
    Surface& surface = RecordingPrinter::OpenJob();
    if (on_open) on_open();
    return surface;
  }
  void CloseJob() override {
    RecordingPrinter::CloseJob();  // lets waiting events in first
    window_visible_at_close = WidgetOf(*Form1)->isVisible();
  }
};

// A click as the window system delivers it: queued, handled only when
// events are let in.
void PostClick(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

int CountOps(const DisplayList& ops, DisplayOp::Kind kind) {
  int n = 0;
  for (const DisplayOp& op : ops) n += op.kind == kind;
  return n;
}

class PrintingTest : public FreshWindow {
 protected:
  void SetUp() override {
    FreshWindow::SetUp();
    SetApplicationPrinter(&printer_);
  }

  ScriptedPrinter printer_;
};

TEST_F(PrintingTest, TheSheetHasTheCountsAndTheWindowsPictures) {
  Form1->SpinEdit1->SetText("2");
  Form1->SpinEdit2->SetText("$1");
  QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
  ASSERT_EQ(printer_.completed_jobs(), 1);
  std::multiset<const Graphic*> drawn;
  for (const DisplayOp& op : printer_.ops()) {
    if (op.kind == DisplayOp::Kind::kStretchDraw) drawn.insert(op.graphic);
  }
  // Two clocks of twelve numerals each, and the name header once.
  EXPECT_EQ(drawn.size(), 2u * 12u + 1u);
  const auto holders = PictureHolders(*Form1);
  for (size_t i = 0; i < kNumeralPictureCount; ++i) {
    EXPECT_EQ(drawn.count(holders[i]->Picture()->Graphic()), 2u) << holders[i]->Name();
  }
  EXPECT_EQ(drawn.count(Form1->Image13->Picture()->Graphic()), 1u);
}

TEST_F(PrintingTest, AZeroCountIsShownAndPrintsNothing) {
  MessageBoxWatcher watcher;
  Form1->SpinEdit2->SetText("");
  QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
  EXPECT_EQ(printer_.completed_jobs() + printer_.cancelled_jobs(), 0);
  ASSERT_EQ(watcher.seen().size(), 1u);
  EXPECT_EQ(watcher.seen()[0].text, "ゼロによる除算.");
}

TEST_F(PrintingTest, ASecondClickWhileTheSheetIsMadeIsRefusedAndTheFirstComesOut) {
  MessageBoxWatcher watcher;
  int opened = 0;
  printer_.on_open = [&] {
    if (++opened == 1) PostClick(WidgetOf(*Form1->Button1));
  };
  QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(printer_.completed_jobs(), 1);
  EXPECT_EQ(printer_.cancelled_jobs(), 0);
  EXPECT_EQ(CountOps(printer_.ops(), DisplayOp::Kind::kBeginDoc), 1);
  EXPECT_EQ(CountOps(printer_.ops(), DisplayOp::Kind::kEndDoc), 1);
  EXPECT_EQ(CountOps(printer_.ops(), DisplayOp::Kind::kStretchDraw), 4 * 3 * 12 + 1);
  ASSERT_EQ(watcher.seen().size(), 1u);
  EXPECT_EQ(watcher.seen()[0].title, "Quorrin");
  EXPECT_EQ(watcher.seen()[0].text, "現在印刷中です.");
  // The first sheet is still being made under that box.
  EXPECT_EQ(watcher.seen()[0].cursor, Qt::BusyCursor);
  EXPECT_EQ(OverrideCursor(), std::nullopt);
}

TEST_F(PrintingTest, TheBusyCursorShowsWhileTheSheetIsMadeAndGoesHoweverItEnds) {
  const struct {
    const char* what;
    const char* rows;
    bool fail_in_job;
    std::optional<Qt::CursorShape> in_job;  // nullopt: no job opens
    const char* box;                        // the error box's text, or nullptr for none
  } cases[] = {
      {"a sheet", "2", false, Qt::BusyCursor, nullptr},
      {"zero rows fail before any job", "0", false, std::nullopt, "ゼロによる除算."},
      {"the job fails", "2", true, Qt::BusyCursor, "選択したプリンタは有効ではありません."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Qt::CursorShape> during_job;
    printer_.on_open = [&] {
      during_job = OverrideCursor();
      if (c.fail_in_job) throw PrinterError("選択したプリンタは有効ではありません");
    };
    Form1->SpinEdit1->SetText(c.rows);
    MessageBoxWatcher boxes;
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    EXPECT_EQ(during_job, c.in_job);
    EXPECT_EQ(OverrideCursor(), std::nullopt);
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.seen().empty());
      continue;
    }
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, c.box);
    EXPECT_EQ(boxes.seen()[0].cursor, std::nullopt);  // the usual pointer over the box
  }
}

// Ends a Run that should have ended by itself, so a broken close fails the
// test instead of hanging it.
class RunGuard {
 public:
  RunGuard() {
    QTimer::singleShot(10000, &context_, [this] {
      timed_out_ = true;
      Application->Terminate();
    });
  }
  bool timed_out() const { return timed_out_; }

 private:
  QObject context_;
  bool timed_out_ = false;
};

TEST_F(PrintingTest, ClosingWhileTheSheetIsMadeWaitsForTheSheetThenEndsRun) {
  printer_.on_open = [&] {
    QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
  };
  QTimer::singleShot(0, [] { QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton); });
  RunGuard guard;
  Application->Run();
  EXPECT_FALSE(guard.timed_out());
  EXPECT_EQ(printer_.completed_jobs(), 1);
  EXPECT_TRUE(printer_.window_visible_at_close);
  EXPECT_FALSE(window()->isVisible());
}

TEST_F(PrintingTest, ClosingWhenIdleEndsRun) {
  QTimer::singleShot(0, [this] { window()->close(); });
  RunGuard guard;
  Application->Run();
  EXPECT_FALSE(guard.timed_out());
  EXPECT_FALSE(window()->isVisible());
  EXPECT_EQ(printer_.completed_jobs(), 0);
}

}  // namespace
}  // namespace quorrin::test
