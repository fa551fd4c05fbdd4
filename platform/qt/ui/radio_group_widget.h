// The radio group's widget: a group frame whose title line stays empty and
// one radio button per item, in one column spread evenly over the height
// below that line. Only the selected button is a Tab stop, so Tab enters
// the group at its selection and the arrow keys move within it.
#ifndef QUORRIN_PLATFORM_QT_UI_RADIO_GROUP_WIDGET_H_
#define QUORRIN_PLATFORM_QT_UI_RADIO_GROUP_WIDGET_H_

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <vector>

namespace quorrin {

class RadioGroupWidget final : public QWidget {
 public:
  RadioGroupWidget(QWidget* parent, const std::vector<std::string>& items);

  int checked_index() const { return group_.checkedId(); }
  // -1 or an index outside the items: nothing selected.
  void set_checked_index(int index);
  QRadioButton* button(int index) { return buttons_.at(static_cast<size_t>(index)); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int TitleLineHeight() const;
  void Arrange();
  void UpdateTabStop();

  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_RADIO_GROUP_WIDGET_H_
