/*
 * Makes push buttons as child windows of a form and passes their clicks to the TButton. NewPeer
 * creates the BUTTON window with a new control id from the form, wraps it in a ButtonPeer, and
 * lays it out. The form forwards its WM_COMMAND notifications to that peer. Caption and click
 * calls work on the window directly.
 */
#include <windows.h>

#include "platform/ui/button.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

class ButtonPeer final : public Win32Peer {
 public:
  ButtonPeer(FormPeer& form, HWND window, const ControlDesign& design, TButton& button)
      : Win32Peer(form, window, design), button_(button) {}

  void Command(HWND /*from*/, WORD code) override {
    // Other notification codes, such as focus changes, are ignored.
    if (code == BN_CLICKED) button_.Clicked();
  }
  // The form calls this when Enter is pressed while this button has the focus, so Enter clicks it
  // just as the mouse would.
  void EnterPressed() override { button_.Clicked(); }
  // Buttons keep the system's face whatever the form's colour.
  HBRUSH Colors(HDC /*dc*/) override { return GetSysColorBrush(COLOR_BTNFACE); }

 private:
  TButton& button_;
};

}  // namespace

std::unique_ptr<TControl::Peer> TButton::NewPeer(TForm& form, TButton& button,
                                                 const ControlDesign& design) {
  FormPeer& parent = FormPeerOf(form);
  HWND window = CreateWindowExW(
      0, L"BUTTON", WideFromUtf8(design.text).c_str(),
      WS_CHILD | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | (design.visible ? WS_VISIBLE : 0), 0, 0, 0,
      0, parent.window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent.NewControlId())),
      ProgramInstance(), nullptr);
  auto peer = std::make_unique<ButtonPeer>(parent, window, design, button);
  peer->Layout();
  return peer;
}

std::string TButton::Caption() const { return WindowText(WindowOf(*this)); }

void TButton::SetCaption(std::string_view caption) { SetWindowTextUtf8(WindowOf(*this), caption); }

// BM_CLICK makes the button send BN_CLICKED to its form, so the click reaches Clicked by the same
// path as a real one.
void TButton::Click() { SendMessageW(WindowOf(*this), BM_CLICK, 0, 0); }

}  // namespace quorrin
