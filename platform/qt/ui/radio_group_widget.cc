/*
 * Puts one radio button per item into an exclusive QButtonGroup whose ids are the item indexes,
 * paints the group's etched frame and keeps a single Tab stop. Arrange lays the buttons out again
 * on each resize and font change. UpdateTabStop runs again whenever a button toggles and after the
 * selection is cleared.
 */
#include "platform/qt/ui/radio_group_widget.h"

#include <QEvent>
#include <QPainter>

#include "platform/qt/ui/qt_convert.h"
#include "platform/ui/control_metrics.h"

namespace quorrin {

RadioGroupWidget::RadioGroupWidget(QWidget* parent, const std::vector<std::string>& items)
    : QWidget(parent) {
  group_.setExclusive(true);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(ToQString(items[i]), this);
    // The id is the item's index, which checkedId reports back as the selection.
    group_.addButton(button, static_cast<int>(i));
    buttons_.push_back(button);
  }
  connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool) { UpdateTabStop(); });
  // Runs once here because no toggle has happened yet to pick the stop.
  UpdateTabStop();
  Arrange();
}

void RadioGroupWidget::set_checked_index(int index) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[static_cast<size_t>(index)]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; clearing takes a pause.
  group_.setExclusive(false);
  for (QRadioButton* button : buttons_) button->setChecked(false);
  group_.setExclusive(true);
  UpdateTabStop();
}

int RadioGroupWidget::TitleLineHeight() const { return fontMetrics().height(); }

void RadioGroupWidget::Arrange() {
  if (buttons_.empty()) return;
  const int top = TitleLineHeight();
  const int count = static_cast<int>(buttons_.size());
  // Each button gets an equal share of the height below the title line, at least 1. With height
  // 100, a title of 16, kRadioBottomMargin taken as 4 and 4 items, each slot is 20 pixels, at y
  // 16, 36, 56 and 76.
  const int slot = std::max(1, (height() - top - kRadioBottomMargin) / count);
  const int width = std::max(1, this->width() - 2 * kRadioSideMargin);
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<size_t>(i)]->setGeometry(kRadioSideMargin, top + i * slot, width, slot);
  }
}

void RadioGroupWidget::UpdateTabStop() {
  QAbstractButton* stop = group_.checkedButton();
  // With nothing checked, the first button is the stop, so Tab can still enter the group; an empty
  // group has no stop.
  if (stop == nullptr && !buttons_.empty()) stop = buttons_.front();
  for (QRadioButton* button : buttons_) {
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  // Focus given to the group itself passes on to the stop button.
  setFocusProxy(stop);
}

void RadioGroupWidget::paintEvent(QPaintEvent* /*event*/) {
  // An etched frame whose top runs through the middle of the (empty) title
  // line. Drawn here rather than by the style, which would leave room for a
  // title above the frame.
  QPainter painter(this);
  // Starting half a title line down runs the frame's top through the middle of that line. The −2
  // leaves room for the lighter copy drawn one pixel lower and to the right.
  const QRect frame = rect().adjusted(0, TitleLineHeight() / 2, -2, -2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
}

void RadioGroupWidget::resizeEvent(QResizeEvent* /*event*/) { Arrange(); }

void RadioGroupWidget::changeEvent(QEvent* event) {
  // A font change alters the title line's height, so the buttons move to match.
  if (event->type() == QEvent::FontChange) Arrange();
  QWidget::changeEvent(event);
}

}  // namespace quorrin
