// A framed column of radio buttons, one per item, of which at most one is
// selected. The user can move the selection but not clear it.
#ifndef QUORRIN_PLATFORM_UI_RADIO_GROUP_H_
#define QUORRIN_PLATFORM_UI_RADIO_GROUP_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm;

class TRadioGroup : public TControl {
 public:
  TRadioGroup(TForm& form, const ControlDesign& design);

  const std::vector<std::string>& Items() const { return items_; }
  // The selected item, or -1 for none.
  int32_t ItemIndex() const;
  // An index outside the items clears the selection.
  void SetItemIndex(int32_t index);

 private:
  // The toolkit's half.
  static std::unique_ptr<Peer> NewPeer(TForm& form, const ControlDesign& design);

  std::vector<std::string> items_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_RADIO_GROUP_H_
