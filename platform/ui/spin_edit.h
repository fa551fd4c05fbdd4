// A one-line edit for a whole number with up and down buttons beside it.
//
// The text is what counts: Value reads it with quorrin::ReadCount, so text
// that is no number reads as the minimum value, and nothing is ever clamped or
// rewritten behind the user's back (leaving the edit keeps its text as
// typed). Stepping, by the buttons or the Up and Down keys, reads the text,
// adds or subtracts one and writes the result in plain decimal; without
// bounds (a minimum and maximum of 0) it wraps around the 32-bit range.
// Typing lets through only digits, signs, the locale's decimal separator and
// editing keys; anything else is dropped with a beep. Pasting takes any
// text.
#ifndef QUORRIN_PLATFORM_UI_SPIN_EDIT_H_
#define QUORRIN_PLATFORM_UI_SPIN_EDIT_H_

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm;

class TSpinEdit : public TControl {
 public:
  TSpinEdit(TForm& form, const ControlDesign& design);

  // The toolkit's half: the edit's text as it stands.
  std::string Text() const;
  void SetText(std::string_view text);

  int32_t Value() const;
  void SetValue(int32_t value);

  // One step from what the text reads as now: +1 up, -1 down. The toolkit
  // calls it for the buttons and the Up and Down keys.
  void Step(int32_t delta);

 private:
  // The toolkit's half: the edit and its two buttons.
  static std::unique_ptr<Peer> NewPeer(TForm& form, TSpinEdit& spin_edit,
                                       const ControlDesign& design);

  int32_t min_value_;
  int32_t max_value_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_SPIN_EDIT_H_
