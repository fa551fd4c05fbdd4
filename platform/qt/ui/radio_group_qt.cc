/*
 * Builds a radio group's RadioGroupWidget from the design's items and gets or sets its selection;
 * the item index is the checked button's id.
 */
#include "platform/qt/ui/peer.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/qt/ui/radio_group_widget.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_group.h"

namespace quorrin {

std::unique_ptr<TControl::Peer> TRadioGroup::NewPeer(TForm& form, const ControlDesign& design) {
  auto* group = new RadioGroupWidget(WidgetOf(form), {design.items.begin(), design.items.end()});
  ApplyGeometry(*group, design);
  // The buttons' labels and the frame are drawn in the window-text colour.
  ApplyFontAndColor(*group, design.font, design.color, QPalette::WindowText, QPalette::Window);
  // An index outside the items, such as -1, leaves no button checked, and ItemIndex then returns
  // -1.
  group->set_checked_index(design.item_index);
  group->setVisible(design.visible);
  return MakeQtPeer(group);
}

int32_t TRadioGroup::ItemIndex() const {
  return WidgetOf<RadioGroupWidget>(*this)->checked_index();
}

void TRadioGroup::SetItemIndex(int32_t index) {
  WidgetOf<RadioGroupWidget>(*this)->set_checked_index(index);
}

}  // namespace quorrin
