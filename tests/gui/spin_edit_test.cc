// The counts' spin edits as the user works them: the buttons, the arrow
// keys, typing, pasting and leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/qt/ui/spin_edit_widget.h"
#include "platform/ui/beep.h"
#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

// Works on SpinEdit1. SetUp installs a beep hook that counts into beeps_, and TearDown removes
// that hook again.
class SpinEditTest : public FreshWindow {
 protected:
  void SetUp() override {
    FreshWindow::SetUp();
    SetBeepHook([this] { ++beeps_; });
  }
  void TearDown() override {
    // Cleared before the window goes, because the hook captures this and a later beep would
    // otherwise write to the counter of a fixture that no longer exists.
    SetBeepHook({});
    FreshWindow::TearDown();
  }

  TSpinEdit& spin() { return *Form1->SpinEdit1; }
  SpinEditWidget& widget() { return *WidgetOf<SpinEditWidget>(spin()); }
  QLineEdit& edit() { return *widget().edit(); }

  // Selects everything and pastes with Ctrl+V, so the pasted text replaces the whole edit instead
  // of being typed key by key.
  void Paste(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    edit().setFocus();
    edit().selectAll();
    QTest::keyClick(&edit(), Qt::Key_V, Qt::ControlModifier);
  }

  // A key press as the keyboard sends it, with the text it types.
  void Type(Qt::Key key, const QString& text) {
    // Sends the key together with an explicit text, so a key such as Qt::Key_unknown can still
    // carry a character like a full-width digit.
    QTest::sendKeyEvent(QTest::Click, &edit(), key, text, Qt::NoModifier);
  }

  int beeps_ = 0;
};

// Each down click takes one off the value, and zero is no floor: 1 becomes 0, then -1, then -2.
TEST_F(SpinEditTest, DownStepsBelowZeroFromOne) {
  spin().SetText("1");
  for (const char* expected : {"0", "-1", "-2"}) {
    QTest::mouseClick(widget().down_button(), Qt::LeftButton);
    EXPECT_EQ(spin().Text(), expected);
  }
  EXPECT_EQ(spin().Value(), -2);
}

// From 2147483647 one step up gives -2147483648 and one step down wraps back, so stepping follows
// 32-bit wraparound.
TEST_F(SpinEditTest, UpWrapsAroundTheTopOfThe32BitRange) {
  spin().SetText("2147483647");
  edit().setFocus();
  QTest::keyClick(&edit(), Qt::Key_Up);
  EXPECT_EQ(spin().Text(), "-2147483648");
  QTest::keyClick(&edit(), Qt::Key_Down);
  EXPECT_EQ(spin().Text(), "2147483647");
}

// Emptying the edit and tabbing away leaves the text empty, which reads as 0, so one up step gives
// "1".
TEST_F(SpinEditTest, AnEmptiedEditStaysEmptyReadsZeroAndStepsUpToOne) {
  edit().setFocus();
  edit().selectAll();
  QTest::keyClick(&edit(), Qt::Key_Backspace);
  QTest::keyClick(&edit(), Qt::Key_Tab);  // focus leaves
  EXPECT_FALSE(edit().hasFocus());
  EXPECT_EQ(spin().Text(), "");
  EXPECT_EQ(spin().Value(), 0);
  QTest::mouseClick(widget().up_button(), Qt::LeftButton);
  EXPECT_EQ(spin().Text(), "1");
}

TEST_F(SpinEditTest, PastedTextIsKeptAndReadAsACount) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{" 7", 7}, {"7 ", 0}, {"+7", 7}, {"$A", 10}, {"0x10", 16}, {"2.5", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Paste(c.text);
    EXPECT_EQ(spin().Text(), c.text);
    EXPECT_EQ(spin().Value(), c.value);
    QTest::keyClick(&edit(), Qt::Key_Tab);  // leaving rewrites nothing
    EXPECT_EQ(spin().Text(), c.text);
  }
  // A paste does not pass through the typing filter, so even "abc" costs no beep.
  EXPECT_EQ(beeps_, 0);
}

TEST_F(SpinEditTest, RefusedKeysBeepAndLeaveTheText) {
  const struct {
    Qt::Key key;
    QString text;
  } refused[] = {
      {Qt::Key_A, "a"},
      {Qt::Key_Space, " "},
      {Qt::Key_Return, "\r"},
      {Qt::Key_Enter, "\r"},
      {Qt::Key_unknown, QString::fromUtf8("１")},  // a full-width digit
      {Qt::Key_unknown, QString::fromUtf8("あ")},
      {Qt::Key_Dollar, "$"},
  };
  // The edit needs the focus so the typed keys reach it; each refused key must leave the text at
  // "4" and add exactly one beep.
  edit().setFocus();
  int expected_beeps = 0;
  for (const auto& key : refused) {
    SCOPED_TRACE(key.text.toStdString());
    Type(key.key, key.text);
    EXPECT_EQ(spin().Text(), "4");
    EXPECT_EQ(beeps_, ++expected_beeps);
  }
}

TEST_F(SpinEditTest, DigitsSignsTheDecimalSeparatorAndEditingKeysGetThrough) {
  const QString separator = QLocale().decimalPoint();
  edit().setFocus();
  // Moves the cursor to the end of "4". Typing then gives "42<sep>5-+"; Backspace removes "+", and
  // Home with Delete removes the leading "4".
  edit().end(false);
  Type(Qt::Key_2, "2");
  Type(Qt::Key_unknown, separator);
  Type(Qt::Key_5, "5");
  Type(Qt::Key_Minus, "-");
  Type(Qt::Key_Plus, "+");
  EXPECT_EQ(edit().text(), "42" + separator + "5-+");
  QTest::keyClick(&edit(), Qt::Key_Backspace);
  QTest::keyClick(&edit(), Qt::Key_Home);
  QTest::keyClick(&edit(), Qt::Key_Delete);
  EXPECT_EQ(edit().text(), "2" + separator + "5-");
  EXPECT_EQ(beeps_, 0);
}

TEST_F(SpinEditTest, InputMethodTextGetsThroughOnlyWhereTypingWould) {
  edit().setFocus();
  edit().end(false);
  QInputMethodEvent full_width;
  full_width.setCommitString(QString::fromUtf8("１２"));
  // A commit holding only full-width digits changes nothing and beeps once, while plain "12"
  // appends to give "412" without a beep.
  QApplication::sendEvent(&edit(), &full_width);
  EXPECT_EQ(spin().Text(), "4");
  EXPECT_EQ(beeps_, 1);
  QInputMethodEvent digits;
  digits.setCommitString("12");
  QApplication::sendEvent(&edit(), &digits);
  EXPECT_EQ(spin().Text(), "412");
  EXPECT_EQ(beeps_, 1);
}

TEST_F(SpinEditTest, PressingAButtonPutsTheFocusInTheEdit) {
  ASSERT_TRUE(WidgetOf(*Form1->Button1)->hasFocus());
  // Button1 holds the focus at first. The press alone moves the focus into the edit and makes the
  // spin edit the active control, and the step to "5" comes only on release.
  QTest::mousePress(widget().up_button(), Qt::LeftButton);
  EXPECT_TRUE(edit().hasFocus());
  EXPECT_EQ(Form1->ActiveControl(), &spin());
  QTest::mouseRelease(widget().up_button(), Qt::LeftButton);
  EXPECT_EQ(spin().Text(), "5");
}

TEST_F(SpinEditTest, ReleasingAwayFromTheButtonDoesNotStep) {
  QTest::mousePress(widget().up_button(), Qt::LeftButton);
  // Releasing at (-20, -20), outside the button, does not count as a click, so the text stays "4".
  QTest::mouseRelease(widget().up_button(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
  EXPECT_EQ(spin().Text(), "4");
}

TEST_F(SpinEditTest, HoldingAButtonRepeatsUntilItIsReleased) {
  QTest::mousePress(widget().up_button(), Qt::LeftButton);
  QTest::qWait(900);
  QTest::mouseRelease(widget().up_button(), Qt::LeftButton);
  const int32_t after_release = spin().Value();
  // Holding for 900 ms must give the first step from 4 and at least two repeats; the value must
  // then stay still for 300 ms, showing the repeat stops on release.
  EXPECT_GE(after_release, 4 + 3);
  QTest::qWait(300);
  EXPECT_EQ(spin().Value(), after_release);
}

// The columns where a picture has white ink, the text colour, on the
// green field: [first, last], or an empty range.
std::pair<int, int> InkColumns(const QImage& image, int right_limit) {
  // The starting values put first above last, so an image with no ink gives an empty range.
  int first = right_limit, last = -1;
  for (int x = 0; x < right_limit; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      // White has red 255 and the green field has red 0, so a red value above 96 marks ink.
      if (image.pixelColor(x, y).red() > 96) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

TEST_F(SpinEditTest, ThreeDigitsShowWholeBesideTheButtons) {
  for (const char* text : {"100", "200", "888"}) {
    SCOPED_TRACE(text);
    spin().SetText(text);
    // The digits as the edit's face draws them when nothing cuts them off.
    QImage alone(100, 40, QImage::Format_RGB32);
    alone.fill(QColor(0, 128, 0));
    {
      QPainter painter(&alone);
      painter.setFont(edit().font());
      painter.setPen(Qt::white);
      painter.drawText(10, 30, QString::fromUtf8(text));
    }
    const auto [alone_first, alone_last] = InkColumns(alone, alone.width());
    // The reference drawing needs ink in more than one column for the width comparison to mean
    // anything.
    ASSERT_LT(alone_first, alone_last);

    // On the screen: all of that ink, left of the buttons, not scrolled.
    const QImage shown = widget().grab().toImage();
    // Only the columns left of the up button's x are searched, so nothing drawn under the buttons
    // is counted.
    const auto [first, last] = InkColumns(shown, widget().up_button()->x());
    // An equal ink width means no digit is cut off; comparing widths rather than positions allows
    // for the edit's own margin.
    EXPECT_EQ(last - first, alone_last - alone_first);
    EXPECT_LT(last, widget().up_button()->x());
  }
}

}  // namespace
}  // namespace quorrin::test
