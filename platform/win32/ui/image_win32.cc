#include <windows.h>

#include "platform/ui/image.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"

namespace quorrin {

// The window never paints a picture: images are holders the sheet takes
// its pictures from, so the window only keeps the place.
std::unique_ptr<TControl::Peer> TImage::NewPeer(TForm& form, const ControlDesign& design) {
  FormPeer& parent = FormPeerOf(form);
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOTIFY | (design.visible ? WS_VISIBLE : 0),
                      0, 0, 0, 0, parent.window(), nullptr, ProgramInstance(), nullptr);
  auto peer = std::make_unique<Win32Peer>(parent, window, design);
  peer->Layout();
  return peer;
}

}  // namespace quorrin
