/*
 * Links native windows to their control peers, and answers the platform-neutral control queries
 * from those windows. Each Win32Peer tags its windows with a window property that points back at
 * it, so the form can find the peer behind a message. The peer destroys those windows when it
 * goes. Positions and sizes are read back from the windows and turned into design pixels by the
 * form's Unscale. A control whose peer is a FormPeer is answered through the form's own top-level
 * window.
 */
#include <windows.h>

#include "platform/ui/control.h"
#include "platform/win32/ui/peer.h"

namespace quorrin {
namespace {

constexpr wchar_t kPeerProperty[] = L"Quorrin.Peer";

}  // namespace

COLORREF ToColorRef(const UiColor& color) {
  // System colours are read each time they are asked for, so they follow the current settings.
  // kNone falls through to the colour's own red, green and blue.
  switch (color.system) {
    case UiColor::System::kWindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case UiColor::System::kWindow:
      return GetSysColor(COLOR_WINDOW);
    case UiColor::System::kButtonFace:
      return GetSysColor(COLOR_BTNFACE);
    case UiColor::System::kButtonText:
      return GetSysColor(COLOR_BTNTEXT);
    case UiColor::System::kNone:
      break;
  }
  return RGB(color.red, color.green, color.blue);
}

Win32Peer::Win32Peer(FormPeer& form, HWND window, const ControlDesign& design)
    : form_(form), design_(design) {
  AddWindow(window);
}

Win32Peer::~Win32Peer() {
  // The form's window may be gone already, and its children with it.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (IsWindow(*it)) {
      RemovePropW(*it, kPeerProperty);
      DestroyWindow(*it);
    }
  }
}

void Win32Peer::AddWindow(HWND window) {
  windows_.push_back(window);
  SetPropW(window, kPeerProperty, this);
}

Win32Peer* Win32Peer::Of(HWND window) {
  return static_cast<Win32Peer*>(GetPropW(window, kPeerProperty));
}

HFONT Win32Peer::Font() const { return form_.FontFor(design_.font); }

void Win32Peer::Layout() {
  MoveWindow(window(), form_.Scale(design_.left), form_.Scale(design_.top),
             form_.Scale(design_.width), form_.Scale(design_.height), TRUE);
  SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

HBRUSH Win32Peer::Colors(HDC dc) {
  // A design font's colour wins over the form's, and a design colour over the form's background.
  // The brush belongs to the form's cache, so the caller does not delete it.
  const COLORREF text = ToColorRef(design_.font ? design_.font->color : form_.font().color);
  const COLORREF background = design_.color ? ToColorRef(*design_.color) : form_.background();
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  return form_.BrushFor(background);
}

namespace {

// A form is a control too, with a peer of its own kind.
const FormPeer* AsForm(const TControl& control) {
  return dynamic_cast<const FormPeer*>(&control.peer());
}

HWND Window(const TControl& control) {
  const FormPeer* form = AsForm(control);
  return form != nullptr ? form->window() : WindowOf(control);
}

const FormPeer& FormOf(const TControl& control) {
  const FormPeer* form = AsForm(control);
  return form != nullptr ? *form : PeerOf(control).form();
}

std::vector<HWND> Windows(const TControl& control) {
  const FormPeer* form = AsForm(control);
  return form != nullptr ? std::vector<HWND>{form->window()} : PeerOf(control).windows();
}

// The window's rectangle in its parent's client area (a form's: on the
// screen).
RECT PlacedRect(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // GetParent also returns the owner of a top-level window, hence the WS_CHILD test. Without it,
  // an owned form would be mapped into its owner's client area.
  if (HWND parent = GetParent(window);
      parent != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    // Treats the RECT as two POINTs, the top-left and bottom-right corners, and maps both from
    // screen to parent client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

}  // namespace

// Pixels at 96 dpi, as the design gives them.
int32_t TControl::Left() const { return FormOf(*this).Unscale(PlacedRect(Window(*this)).left); }

int32_t TControl::Top() const { return FormOf(*this).Unscale(PlacedRect(Window(*this)).top); }

int32_t TControl::Width() const {
  const RECT rect = PlacedRect(Window(*this));
  return FormOf(*this).Unscale(rect.right - rect.left);
}

int32_t TControl::Height() const {
  const RECT rect = PlacedRect(Window(*this));
  return FormOf(*this).Unscale(rect.bottom - rect.top);
}

// The control's own setting, whether or not its form is on the screen.
bool TControl::Visible() const {
  return (GetWindowLongW(Window(*this), GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible) {
  // For a form this shows or hides the form's window itself.
  for (HWND window : Windows(*this)) ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

bool TControl::Focused() const {
  HWND focus = GetFocus();
  if (focus == nullptr) return false;
  for (HWND window : Windows(*this)) {
    // IsChild also counts a focus held by a window nested inside one of the control's windows.
    if (focus == window || IsChild(window, focus)) return true;
  }
  return false;
}

void TControl::SetFocus() {
  if (const FormPeer* form = AsForm(*this)) {
    ::SetFocus(form->window());
    return;
  }
  // Goes through the form: a hidden form only remembers the window, and gives it the focus when it
  // is shown or activated.
  PeerOf(*this).form().FocusOnShow(PeerOf(*this).FocusWindow());
}

}  // namespace quorrin
