// A component with a place on a form. What it looks like and how it reacts
// is the toolkit's: each control holds a peer that the toolkit defines.
//
// Every window class is split the same way. Its rules (what it owns, what
// its values mean, which handler runs) are in platform/ui/*.cc; the calls
// into the toolkit are in the toolkit's own files (platform/qt/ui/*_qt.cc,
// platform/win32/ui/*_win32.cc), which define the members marked as the
// toolkit's half. A build links exactly one toolkit.
#ifndef QUORRIN_PLATFORM_UI_CONTROL_H_
#define QUORRIN_PLATFORM_UI_CONTROL_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/object.h"

namespace quorrin {

class TControl : public TComponent {
 public:
  // The toolkit's side of a control; each toolkit derives its own.
  class Peer {
   public:
    Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual ~Peer() = default;
  };

  ~TControl() override;

  // The toolkit's half from here on.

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
