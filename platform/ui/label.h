// Static text on the form.
#ifndef QUORRIN_PLATFORM_UI_LABEL_H_
#define QUORRIN_PLATFORM_UI_LABEL_H_

#include <memory>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm;

class TLabel : public TControl {
 public:
  TLabel(TForm& form, const ControlDesign& design);

  std::string Caption() const;
  // An auto-sized label takes the width of its new text.
  void SetCaption(std::string_view caption);
  bool AutoSize() const { return auto_size_; }

 private:
  // The toolkit's half.
  static std::unique_ptr<Peer> NewPeer(TForm& form, const ControlDesign& design);

  bool auto_size_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_LABEL_H_
