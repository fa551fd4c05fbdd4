/*
 * Makes static-text labels and widens auto-sized ones to fit their text. The peer draws its text
 * in transparent mode over the background brush that Colors returns. It refits the width after
 * each layout and after each caption change.
 */
#include <windows.h>

#include "platform/ui/label.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

class LabelPeer final : public Win32Peer {
 public:
  LabelPeer(FormPeer& form, HWND window, const ControlDesign& design)
      : Win32Peer(form, window, design) {}

  void Layout() override {
    Win32Peer::Layout();
    // An auto-sized label keeps its design height and follows its text
    // across.
    if (design().auto_size) FitWidth();
  }

  HBRUSH Colors(HDC dc) override {
    HBRUSH brush = Win32Peer::Colors(dc);
    // Transparent mode draws only the glyphs, so the brush's fill shows behind them rather than a
    // separate text background.
    SetBkMode(dc, TRANSPARENT);
    return brush;
  }

  void FitWidth() {
    // Measured with the font that Layout set, so the fit follows the form's current dpi.
    const std::wstring text = WideFromUtf8(WindowText(window()));
    HDC dc = GetDC(window());
    HGDIOBJ old = SelectObject(dc, Font());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window(), dc);
    RECT rect;
    GetWindowRect(window(), &rect);
    // Only the width changes, to the measured width of the text. The height stays as Layout set
    // it.
    SetWindowPos(window(), nullptr, 0, 0, size.cx, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

}  // namespace

std::unique_ptr<TControl::Peer> TLabel::NewPeer(TForm& form, const ControlDesign& design) {
  FormPeer& parent = FormPeerOf(form);
  HWND window = CreateWindowExW(
      0, L"STATIC", WideFromUtf8(design.text).c_str(),
      WS_CHILD | WS_GROUP | SS_LEFT | SS_NOPREFIX | (design.visible ? WS_VISIBLE : 0), 0, 0, 0, 0,
      parent.window(), nullptr, ProgramInstance(), nullptr);
  auto peer = std::make_unique<LabelPeer>(parent, window, design);
  peer->Layout();
  return peer;
}

std::string TLabel::Caption() const { return WindowText(WindowOf(*this)); }

void TLabel::SetCaption(std::string_view caption) {
  SetWindowTextUtf8(WindowOf(*this), caption);
  // Refits after each new caption, since the old width was set for the old text.
  if (AutoSize()) static_cast<LabelPeer&>(PeerOf(*this)).FitWidth();
}

}  // namespace quorrin
