/*
 * Builds a radio group from its design and copies the design's item names.
 */
#include "platform/ui/radio_group.h"

namespace quorrin {

TRadioGroup::TRadioGroup(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, design)),
      items_(design.items.begin(), design.items.end()) {}

}  // namespace quorrin
