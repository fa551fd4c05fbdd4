/*
 * Builds a label's toolkit widget and keeps whether its width follows its text.
 */
#include "platform/ui/label.h"

namespace quorrin {

TLabel::TLabel(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, design)), auto_size_(design.auto_size) {}

}  // namespace quorrin
