/*
 * Ties the spin edit's value and stepping to its text, using ReadCount and SteppedText with the
 * design's bounds.
 */
#include "platform/ui/spin_edit.h"

#include "platform/count.h"
#include "platform/ui/spin_text.h"

namespace quorrin {

TSpinEdit::TSpinEdit(TForm& form, const ControlDesign& design)
    : TControl(design.name, NewPeer(form, *this, design)),
      min_value_(design.min_value),
      max_value_(design.max_value) {
  // Writes the design's value as decimal text, with no clamping to the bounds.
  SetValue(design.value);
}

int32_t TSpinEdit::Value() const { return ReadCount(Text(), min_value_); }

void TSpinEdit::SetValue(int32_t value) { SetText(std::to_string(value)); }

void TSpinEdit::Step(int32_t delta) { SetText(SteppedText(Text(), delta, min_value_, max_value_)); }

}  // namespace quorrin
