// A top-level window built from its stored design.
//
// The constructor makes the window and every component the design lists,
// each owned by the form. A program's form class then binds its member
// pointers to those components by name and hands over its handlers, which
// the design's controls name (their on_click), so that the layout and the
// wiring both stay data.
#ifndef QUORRIN_PLATFORM_UI_FORM_H_
#define QUORRIN_PLATFORM_UI_FORM_H_

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/design.h"

namespace quorrin {

class TForm : public TControl {
 public:
  // `design` must outlive the form.
  explicit TForm(const FormDesign& design);
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  int32_t ClientWidth() const;
  int32_t ClientHeight() const;

  // The control that has the keyboard focus, or the one that gets it when
  // the window is next shown.
  TControl* ActiveControl() const;
  void SetActiveControl(TControl* control);

  void Show();
  // Closes the window as its close box does. While a handler is running the
  // close waits until the handler has returned. Closing the application's
  // main form ends Run.
  void Close();

  const FormDesign& Design() const { return design_; }

  // For the toolkit, when the window is asked to close: whether it may
  // close now. While a handler runs the close is put off until the handler
  // has returned; closing the main form ends the application's Run.
  bool AcceptClose();

 protected:
  struct NamedHandler {
    std::string_view name;
    TNotifyEvent handler;
  };

  // Gives each control the handler its design names. A name with no
  // handler here is a design that does not match its form: std::logic_error.
  void BindHandlers(std::initializer_list<NamedHandler> handlers);

  // Points `field` at the component of that name, which must exist and be
  // of the field's type (else std::logic_error).
  template <typename T>
  void BindComponent(std::string_view name, T*& field) {
    field = dynamic_cast<T*>(FindComponent(name));
    if (field == nullptr) {
      throw std::logic_error("form " + std::string(design_.name) + " has no component " +
                             std::string(name) + " of that kind");
    }
  }

 private:
  void CreateComponents();
  void ApplyTabOrder();

  // The toolkit's half: the window with the design's frame, caption,
  // client size, colour, font and icon.
  static std::unique_ptr<Peer> NewPeer(TForm& form, const FormDesign& design);
  // Tab and Shift+Tab visit `order` front to back and back to front.
  void SetTabOrder(const std::vector<TControl*>& order);

  const FormDesign& design_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_FORM_H_
