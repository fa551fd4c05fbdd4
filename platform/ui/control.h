// A component with a place on a form. What it looks like and how it reacts
// is the toolkit's: each control holds a peer that the toolkit defines.
#ifndef QUORRIN_PLATFORM_UI_CONTROL_H_
#define QUORRIN_PLATFORM_UI_CONTROL_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/object.h"

namespace quorrin {

class TControl : public TComponent {
 public:
  // The toolkit's side of a control.
  class Peer;

  ~TControl() override;

  // Position and size in pixels at 96 dpi, relative to the parent.
  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;

  bool Visible() const;
  void SetVisible(bool visible);

  // Whether the keyboard focus is on this control or inside it.
  bool Focused() const;
  void SetFocus();

  Peer& peer() const { return *peer_; }

 protected:
  TControl(std::string_view name, std::unique_ptr<Peer> peer);

 private:
  std::unique_ptr<Peer> peer_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_CONTROL_H_
