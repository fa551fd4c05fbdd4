// The window as it first comes up, and how its controls take the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/ui/radio_group_widget.h"
#include "platform/qt/ui/spin_edit_widget.h"
#include "platform/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/application_printer.h"
#include "tests/gui/gui_test_support.h"

namespace quorrin::test {
namespace {

constexpr char kCaption[] = "Quorrin作成　Ver1.02　2012.3.9";

using WindowTest = FreshWindow;

TEST_F(WindowTest, FreshStartShowsTheDefaults) {
  EXPECT_EQ(Application->Title(), "Quorrin");
  EXPECT_EQ(Form1->Caption(), kCaption);
  EXPECT_EQ(Form1->ClientWidth(), 337);
  EXPECT_EQ(Form1->ClientHeight(), 338);
  EXPECT_EQ(Form1->SpinEdit1->Text(), "4");
  EXPECT_EQ(Form1->SpinEdit2->Text(), "3");
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 5);
  EXPECT_TRUE(WidgetOf<RadioGroupWidget>(*Form1->RadioGroup1)->button(5)->isChecked());
  EXPECT_EQ(Form1->RadioGroup1->Items(),
            (std::vector<std::string>{"何時", "何時半", "何時･何時半", "１０分単位", "５分単位",
                                      "１分単位"}));
  EXPECT_EQ(Form1->Label1->Caption(), "たて問題数");
  EXPECT_EQ(Form1->Label2->Caption(), "よこ問題数");
  EXPECT_EQ(Form1->Label3->Caption(), kCaption);
  EXPECT_EQ(Form1->Button1->Caption(), "作成");
  EXPECT_EQ(Form1->Button2->Caption(), "プリンタ設定");
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->Button1));
  EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
}

TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThem) {
  struct Place {
    TControl* control;
    int left, top, width, height;
    bool visible;
  };
  const Place places[] = {
      {Form1->RadioGroup1, 8, 8, 137, 217, true}, {Form1->Label1, 176, 16, 80, 16, true},
      {Form1->SpinEdit1, 272, 16, 41, 26, true},  {Form1->Label2, 176, 48, 80, 16, true},
      {Form1->SpinEdit2, 272, 48, 41, 26, true},  {Form1->Button2, 240, 80, 73, 25, true},
      {Form1->Button1, 176, 112, 137, 41, true},  {Form1->Image1, 56, 8, 32, 32, false},
      {Form1->Image4, 168, 8, 32, 32, false},     {Form1->Image6, 88, 48, 32, 32, false},
      {Form1->Image12, 168, 88, 32, 32, false},   {Form1->Image13, 56, 128, 65, 33, false},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.control->Name());
    EXPECT_EQ(place.control->Left(), place.left);
    EXPECT_EQ(place.control->Top(), place.top);
    EXPECT_EQ(place.control->Width(), place.width);
    EXPECT_EQ(place.control->Height(), place.height);
    EXPECT_EQ(place.control->Visible(), place.visible);
  }
  // Label3 is as wide as its text and 12 pixels high.
  auto* label3 = WidgetOf<QLabel>(*Form1->Label3);
  EXPECT_EQ(Form1->Label3->Left(), 8);
  EXPECT_EQ(Form1->Label3->Top(), 304);
  EXPECT_EQ(Form1->Label3->Width(), label3->fontMetrics().horizontalAdvance(label3->text()));
  EXPECT_GT(Form1->Label3->Width(), 100);
  EXPECT_EQ(Form1->Label3->Height(), 12);
}

TEST_F(WindowTest, WindowsFaceNamesFindTheIpaGothicFaces) {
  struct Face {
    QWidget* widget;
    const char* family;
    int pixel_size;
  };
  const Face faces[] = {
      {window(), "IPAPGothic", 12},
      {WidgetOf(*Form1->Button2), "IPAPGothic", 12},  // the window's font
      {WidgetOf(*Form1->Button1), "IPAPGothic", 16},
      {WidgetOf<SpinEditWidget>(*Form1->SpinEdit1)->edit(), "IPAPGothic", 16},
      {WidgetOf(*Form1->Label1), "IPAGothic", 16},
      {WidgetOf<RadioGroupWidget>(*Form1->RadioGroup1)->button(0), "IPAGothic", 16},
      {WidgetOf(*Form1->Label3), "IPAPGothic", 12},
  };
  for (const Face& face : faces) {
    SCOPED_TRACE(face.widget->metaObject()->className());
    const QFontInfo info(face.widget->font());
    EXPECT_EQ(info.family().toStdString(), face.family);
    EXPECT_EQ(info.pixelSize(), face.pixel_size);
  }
}

// What the screen shows: green behind everything, yellow in Label3's text,
// white in the counts' edits and the radio group's items.
TEST_F(WindowTest, ColoursOnTheScreen) {
  const QImage shot = window()->grab().toImage();
  auto has = [&](QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (shot.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  };
  const QColor green(0, 128, 0), yellow(255, 255, 0), white(255, 255, 255);
  EXPECT_EQ(shot.pixelColor(2, 2), green);
  EXPECT_EQ(shot.pixelColor(330, 330), green);
  EXPECT_TRUE(has(WidgetOf(*Form1->Label3)->geometry(), yellow));
  EXPECT_FALSE(has(WidgetOf(*Form1->Label1)->geometry(), yellow));
  EXPECT_TRUE(has(WidgetOf(*Form1->Label1)->geometry(), white));
  // Inside the edit's frame, left of its buttons: a green field, white "4".
  const QRect field(274, 18, 20, 22);
  EXPECT_TRUE(has(field, green));
  EXPECT_TRUE(has(field, white));
}

TEST_F(WindowTest, TabGoesRoundInTabOrder) {
  QWidget* const expected[] = {
      WidgetOf<SpinEditWidget>(*Form1->SpinEdit1)->edit(),
      WidgetOf<SpinEditWidget>(*Form1->SpinEdit2)->edit(),
      WidgetOf(*Form1->Button2),
      // The group is entered at its selected item.
      WidgetOf<RadioGroupWidget>(*Form1->RadioGroup1)->button(5),
      WidgetOf(*Form1->Button1),
  };
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
}

// Contrast ratio of two colours, from 1 (the same) to 21 (black and white),
// by their relative luminance.
double ContrastRatio(QColor a, QColor b) {
  auto luminance = [](QColor c) {
    auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus must show: where a control with the keyboard focus looks
// different from itself without it, at least this many pixels change with
// a contrast of 3:1 or more (a one-pixel outline round a small control).
TEST_F(WindowTest, TheKeyboardFocusShowsClearlyOnEveryControl) {
  constexpr int kMinMarkPixels = 100;
  QWidget* const controls[] = {
      WidgetOf(*Form1->Button1),
      WidgetOf<SpinEditWidget>(*Form1->SpinEdit1)->edit(),
      WidgetOf<SpinEditWidget>(*Form1->SpinEdit2)->edit(),
      WidgetOf(*Form1->Button2),
      WidgetOf<RadioGroupWidget>(*Form1->RadioGroup1)->button(5),
  };
  // One picture of the window for each control holding the focus, reached
  // with Tab as a keyboard user reaches it.
  std::vector<QImage> shots;
  for (QWidget* control : controls) {
    EXPECT_EQ(QApplication::focusWidget(), control);
    shots.push_back(window()->grab().toImage());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (size_t i = 0; i < std::size(controls); ++i) {
    QWidget* const control = controls[i];
    SCOPED_TRACE(control->metaObject()->className() + std::string(" ") + std::to_string(i));
    const QImage& focused = shots[i];
    const QImage& unfocused = shots[(i + 1) % shots.size()];
    const QRect area = QRect(control->mapTo(window(), QPoint(0, 0)), control->size())
                           .adjusted(-2, -2, 2, 2)
                           .intersected(window()->rect());
    int mark_pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        mark_pixels += ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0;
      }
    }
    EXPECT_GE(mark_pixels, kMinMarkPixels);
  }
}

TEST_F(WindowTest, TheSelectionMovesButIsNeverCleared) {
  auto* group = WidgetOf<RadioGroupWidget>(*Form1->RadioGroup1);
  QTest::mouseClick(group->button(2), Qt::LeftButton);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
  QTest::mouseClick(group->button(2), Qt::LeftButton);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
  QTest::keyClick(group->button(2), Qt::Key_Space);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 1);
}

TEST_F(WindowTest, EnterAndSpaceClickTheFocusedButtonAndEscapeDoesNothing) {
  RecordingPrinter printer(4760, 6814);
  SetApplicationPrinter(&printer);
  QWidget* button1 = WidgetOf(*Form1->Button1);
  QTest::keyClick(button1, Qt::Key_Escape);
  EXPECT_EQ(printer.completed_jobs(), 0);
  EXPECT_TRUE(window()->isVisible());
  QTest::keyClick(button1, Qt::Key_Return);
  EXPECT_EQ(printer.completed_jobs(), 1);
  QTest::keyClick(button1, Qt::Key_Space);
  EXPECT_EQ(printer.completed_jobs(), 2);
  // In an edit, Enter is only refused: no button is the default.
  QTest::keyClick(WidgetOf<SpinEditWidget>(*Form1->SpinEdit1)->edit(), Qt::Key_Return);
  EXPECT_EQ(printer.completed_jobs(), 2);
}

TEST_F(WindowTest, HiddenHoldersCarryTheBuiltInPictures) {
  const auto images = PictureHolders(*Form1);
  for (TImage* image : images) {
    ASSERT_NE(image, nullptr);
    SCOPED_TRACE(image->Name());
    ASSERT_NE(image->Picture()->Graphic(), nullptr);
    EXPECT_GT(image->Picture()->Graphic()->Width(), 0);
  }
  // Thirteen different pictures.
  for (size_t i = 0; i < 13; ++i) {
    for (size_t j = i + 1; j < 13; ++j) {
      EXPECT_NE(images[i]->Picture()->Graphic()->Pixels().pixels,
                images[j]->Picture()->Graphic()->Pixels().pixels)
          << i << " " << j;
    }
  }
}

TEST_F(WindowTest, TheWindowHasTheProgramIcon) {
  const QIcon icon = window()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
}

}  // namespace
}  // namespace quorrin::test
