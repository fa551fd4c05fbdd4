// The browser side of a form: the window's frame with its caption bar, and
// inside it the client box that holds the controls.
#ifndef QUORRIN_PLATFORM_WEB_UI_FORM_PEER_H_
#define QUORRIN_PLATFORM_WEB_UI_FORM_PEER_H_

#include <emscripten/val.h>

#include <utility>

#include "platform/web/ui/peer.h"

namespace quorrin {

class FormPeer final : public WebPeer {
 public:
  FormPeer(emscripten::val frame, emscripten::val caption, emscripten::val client)
      : WebPeer(std::move(client)), frame_(std::move(frame)), caption_(std::move(caption)) {}
  ~FormPeer() override { frame_.call<void>("remove"); }

  emscripten::val frame() const { return frame_; }
  emscripten::val caption() const { return caption_; }

 private:
  emscripten::val frame_;
  emscripten::val caption_;
};

inline const FormPeer& FormPeerOf(const TControl& form) {
  return static_cast<const FormPeer&>(form.peer());
}

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WEB_UI_FORM_PEER_H_
