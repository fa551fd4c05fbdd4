// A push button. A click, by pointer, Space, or Enter while it has the
// focus, calls OnClick.
#ifndef QUORRIN_PLATFORM_UI_BUTTON_H_
#define QUORRIN_PLATFORM_UI_BUTTON_H_

#include <memory>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm;

class TButton : public TControl {
 public:
  TButton(TForm& form, const ControlDesign& design);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }
  const TNotifyEvent& OnClick() const { return on_click_; }
  // Acts as a click by the user would.
  void Click();
  // For the toolkit, when the user has clicked: runs OnClick as a handler.
  void Clicked();

 private:
  // The toolkit's half: the button's widget, which calls Clicked.
  static std::unique_ptr<Peer> NewPeer(TForm& form, TButton& button, const ControlDesign& design);

  TNotifyEvent on_click_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_BUTTON_H_
