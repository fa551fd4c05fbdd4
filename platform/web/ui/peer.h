// The browser side of a control: the element that shows it, which carries
// the component's name as its id, and the element inside it that takes the
// keyboard focus.
#ifndef QUORRIN_PLATFORM_WEB_UI_PEER_H_
#define QUORRIN_PLATFORM_WEB_UI_PEER_H_

#include <emscripten/val.h>

#include <memory>
#include <utility>

#include "platform/ui/control.h"

namespace quorrin {

class WebPeer : public TControl::Peer {
 public:
  explicit WebPeer(emscripten::val element)
      : element_(element), focus_element_(std::move(element)) {}
  WebPeer(emscripten::val element, emscripten::val focus_element)
      : element_(std::move(element)), focus_element_(std::move(focus_element)) {}
  ~WebPeer() override { element_.call<void>("remove"); }

  emscripten::val element() const { return element_; }
  virtual emscripten::val focus_element() const { return focus_element_; }

 private:
  emscripten::val element_;
  emscripten::val focus_element_;
};

inline const WebPeer& PeerOf(const TControl& control) {
  return static_cast<const WebPeer&>(control.peer());
}

inline emscripten::val ElementOf(const TControl& control) { return PeerOf(control).element(); }

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WEB_UI_PEER_H_
