// <windows.h> comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <uxtheme.h>
// clang-format on

#include <algorithm>

#include "platform/ui/control_metrics.h"
#include "platform/ui/radio_group.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

// The group's frame and one radio button per item, all children of the
// form, so that the keyboard handling moves among them as in a dialog. Only
// the selected button is a Tab stop: Tab enters the group at its selection
// and the arrow keys move within it.
class RadioGroupPeer final : public Win32Peer {
 public:
  RadioGroupPeer(FormPeer& form, HWND frame, const ControlDesign& design)
      : Win32Peer(form, frame, design) {}

  std::vector<HWND> buttons() const { return {windows().begin() + 1, windows().end()}; }

  int Checked() const {
    const std::vector<HWND> all = buttons();
    for (size_t i = 0; i < all.size(); ++i) {
      if (SendMessageW(all[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
    }
    return -1;
  }

  void Check(int index) {
    const std::vector<HWND> all = buttons();
    for (size_t i = 0; i < all.size(); ++i) {
      SendMessageW(all[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED,
                   0);
    }
    UpdateTabStop();
  }

  void Layout() override {
    Win32Peer::Layout();
    const std::vector<HWND> all = buttons();
    if (all.empty()) return;
    FormPeer& form = this->form();
    // Below the frame's title line, which stays empty.
    HDC dc = GetDC(window());
    HGDIOBJ old = SelectObject(dc, Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window(), dc);
    const int top = metrics.tmHeight;
    const int count = static_cast<int>(all.size());
    const int height = form.Scale(design().height);
    const int slot = std::max(1, (height - top - form.Scale(kRadioBottomMargin)) / count);
    const int width = std::max(1, form.Scale(design().width) - 2 * form.Scale(kRadioSideMargin));
    for (int i = 0; i < count; ++i) {
      MoveWindow(all[static_cast<size_t>(i)], form.Scale(design().left + kRadioSideMargin),
                 form.Scale(design().top) + top + i * slot, width, slot, TRUE);
      SendMessageW(all[static_cast<size_t>(i)], WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
    }
  }

  void Command(HWND /*from*/, WORD code) override {
    if (code == BN_CLICKED) UpdateTabStop();
  }

  HBRUSH Colors(HDC dc) override {
    HBRUSH brush = Win32Peer::Colors(dc);
    SetBkMode(dc, TRANSPARENT);
    return brush;
  }

  HWND FocusWindow() const override {
    const std::vector<HWND> all = buttons();
    const int checked = Checked();
    return checked >= 0 ? all[static_cast<size_t>(checked)] : all.front();
  }

 private:
  void UpdateTabStop() {
    HWND stop = FocusWindow();
    for (HWND button : buttons()) {
      const LONG style = GetWindowLongW(button, GWL_STYLE);
      SetWindowLongW(button, GWL_STYLE, button == stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
  }
};

}  // namespace

std::unique_ptr<TControl::Peer> TRadioGroup::NewPeer(TForm& form, const ControlDesign& design) {
  FormPeer& parent = FormPeerOf(form);
  const DWORD shown = design.visible ? WS_VISIBLE : 0;
  HWND frame = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_GROUP | BS_GROUPBOX | shown, 0, 0,
                               0, 0, parent.window(), nullptr, ProgramInstance(), nullptr);
  auto peer = std::make_unique<RadioGroupPeer>(parent, frame, design);
  for (size_t i = 0; i < design.items.size(); ++i) {
    HWND button = CreateWindowExW(
        0, L"BUTTON", WideFromUtf8(design.items[i]).c_str(),
        WS_CHILD | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0) | shown, 0, 0, 0, 0,
        parent.window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent.NewControlId())),
        ProgramInstance(), nullptr);
    peer->AddWindow(button);
  }
  // Themed radio buttons draw their text in the theme's colour and ignore
  // the one the form gives them; unthemed, the text is really white.
  for (HWND window : peer->windows()) SetWindowTheme(window, L"", L"");
  peer->Check(design.item_index);
  peer->Layout();
  return peer;
}

int32_t TRadioGroup::ItemIndex() const {
  return static_cast<RadioGroupPeer&>(PeerOf(*this)).Checked();
}

void TRadioGroup::SetItemIndex(int32_t index) {
  static_cast<RadioGroupPeer&>(PeerOf(*this)).Check(index);
}

}  // namespace quorrin
