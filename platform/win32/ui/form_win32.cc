/*
 * Makes each form's top-level window and handles its messages: painting, control colours,
 * commands, focus, closing, minimising and dpi changes. FormPeer registers the shared class with
 * the default procedure. Once a window is made, it stores itself in the window's user data and
 * swaps in its own procedure, which forwards to Handle. It keeps the form's dpi, caches of fonts
 * and brushes, and the window to focus, and the control peers reach all of these through it. Scale
 * and Unscale convert between design pixels and the window's dpi.
 */
#include <windows.h>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/dpi.h"
#include "platform/win32/ui/fonts.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

constexpr wchar_t kFormClass[] = L"QuorrinForm";

// kNone and kDialog return at once. So the minimise and maximise flags apply only to sizeable and
// single borders, and a dialog frame takes only the system menu.
DWORD FrameStyle(BorderStyle style, const BorderIcons& icons) {
  // Not WS_CLIPCHILDREN: the green goes under the radio group's frame too,
  // which paints only its edge.
  DWORD bits = 0;
  switch (style) {
    case BorderStyle::kNone:
      return bits | WS_POPUP;
    case BorderStyle::kSizeable:
      bits |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
      break;
    case BorderStyle::kSingle:
      bits |= WS_OVERLAPPED | WS_CAPTION | WS_BORDER;
      break;
    case BorderStyle::kDialog:
      return bits | WS_POPUP | WS_CAPTION | WS_DLGFRAME | (icons.system_menu ? WS_SYSMENU : 0);
  }
  if (icons.system_menu) bits |= WS_SYSMENU;
  if (icons.minimize) bits |= WS_MINIMIZEBOX;
  if (icons.maximize) bits |= WS_MAXIMIZEBOX;
  return bits;
}

// How the launcher asked the program's first window to show.
int LauncherShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  // wShowWindow counts only when STARTF_USESHOWWINDOW is set. Otherwise the form shows normally.
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

}  // namespace

FormPeer::FormPeer(TForm& form, const FormDesign& design) : form_(form), design_(design) {
  // Each form's own procedure comes in as soon as it is made.
  RegisterProgramClass(kFormClass, DefWindowProcW);
  // Owned by the application window, so that only that window has a
  // taskbar entry; the position is the system's choice.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, WideFromUtf8(design.caption).c_str(),
                            FrameStyle(design.border_style, design.border_icons), CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ApplicationWindow(),
                            nullptr, ProgramInstance(), nullptr);
  // User data is set before the procedure is swapped, because WindowProc finds the peer through
  // it. Messages that come before the swap go to DefWindowProcW.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormPeer::WindowProc));
  // Read after the window is created, since the dpi depends on the monitor it landed on.
  // SetClientSize below scales with it.
  dpi_ = WindowDpi(window_);
  SetClientSize();
  // Any icon file in the design turns on the program's own icon. The files themselves are not
  // loaded here.
  if (!design.icon_files.empty()) {
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIcon(true)));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIcon(false)));
  }
  if (design.position == FormPosition::kScreenCenter) {
    RECT rect;
    GetWindowRect(window_, &rect);
    // Centres on the primary screen. Example: a 400-pixel-wide window on a 1920-pixel screen goes
    // to x = (1920 - 400) / 2 = 760.
    SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

FormPeer::~FormPeer() {
  if (IsWindow(window_)) {
    // Clearing the user data first makes WindowProc send the destroy messages to DefWindowProcW,
    // not to this peer that is going away.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // Fonts and brushes are deleted only after the window and its child controls are gone.
  ClearFonts();
  for (const auto& [color, brush] : brushes_) DeleteObject(brush);
}

FormPeer* FormPeer::Of(HWND window) {
  // The class check keeps this from reading the user data of windows of other classes.
  if (!IsFormWindow(window)) return nullptr;
  return reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool FormPeer::IsFormWindow(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return wcscmp(name, kFormClass) == 0;
}

void FormPeer::SetClientSize() {
  // The scaled client size comes first, and then the frame for this style and dpi is added around
  // it. So the client area comes out at exactly the scaled size.
  RECT rect{0, 0, Scale(design_.client_width), Scale(design_.client_height)};
  AddFrame(rect, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)),
           static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), dpi_);
  SetWindowPos(window_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT FormPeer::FontFor(const std::optional<FontDesign>& font) {
  const FontDesign& wanted = font ? *font : design_.font;
  // The colour is not part of the key, so designs that differ only in colour share one font.
  // Colour is applied in Colors on each paint.
  const auto key = std::make_tuple(wanted.name, wanted.height, wanted.charset);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Made at the current dpi. ClearFonts drops the cache on a dpi change, so fonts are then made
  // again at the new dpi.
  HFONT made = CreateDesignFont(wanted, dpi_);
  fonts_.emplace(key, made);
  return made;
}

void FormPeer::ClearFonts() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
}

HBRUSH FormPeer::BrushFor(COLORREF color) {
  if (auto it = brushes_.find(color); it != brushes_.end()) return it->second;
  HBRUSH made = CreateSolidBrush(color);
  brushes_.emplace(color, made);
  return made;
}

void FormPeer::LayoutControls() {
  for (TComponent* component : form_.Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control != nullptr) PeerOf(*control).Layout();
  }
}

void FormPeer::FocusOnShow(HWND window) {
  focus_ = window;
  // While the form is hidden this only remembers the window. Show and WM_ACTIVATE give it the
  // focus later.
  if (IsWindowVisible(window_)) ::SetFocus(window);
}

void FormPeer::Show() {
  if (Application->MainForm() == &form_) ShowApplicationWindow();
  int command = SW_SHOWNORMAL;
  // Only the main form's first show follows the launcher's request. Later shows, and all other
  // forms, show normally.
  if (!shown_ && Application->MainForm() == &form_) command = LauncherShowCommand();
  shown_ = true;
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      // Minimised means the whole program down on its taskbar entry.
      ShowWindow(window_, SW_SHOWNORMAL);
      ShowWindow(ApplicationWindow(), SW_MINIMIZE);
      return;
    case SW_SHOWMAXIMIZED:
      ShowWindow(window_, SW_SHOWMAXIMIZED);
      break;
    default:
      ShowWindow(window_, SW_SHOWNORMAL);
      break;
  }
  SetForegroundWindow(window_);
  if (focus_ != nullptr) ::SetFocus(focus_);
}

bool FormPeer::OnCommand(WPARAM w, LPARAM l) {
  HWND from = reinterpret_cast<HWND>(l);
  const WORD id = LOWORD(w);
  // Commands with no sending window, or with the Enter and Esc ids, are consumed here. Only IDOK
  // does anything.
  if (from == nullptr || id == IDOK || id == IDCANCEL) {
    // Enter or Esc from the keyboard handling. No button is the default or
    // the cancel button: Enter clicks the button that has the focus, as
    // Space does, and Esc does nothing.
    if (id == IDOK) {
      HWND focus = GetFocus();
      if (Win32Peer* peer = focus != nullptr ? Win32Peer::Of(focus) : nullptr) {
        peer->EnterPressed();
      }
    }
    return true;
  }
  // Other notifications go to the peer of the sending window, found by its property. A window
  // without a peer falls through to the default procedure.
  if (Win32Peer* peer = Win32Peer::Of(from)) {
    peer->Command(from, HIWORD(w));
    return true;
  }
  return false;
}

LRESULT CALLBACK FormPeer::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* peer = reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (peer == nullptr) return DefWindowProcW(window, message, w, l);
  return peer->Handle(message, w, l);
}

LRESULT FormPeer::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      // Paints the whole client area in the form's background. Returning 1 tells the system that
      // erasing is done.
      FillRect(reinterpret_cast<HDC>(w), &client, BrushFor(background()));
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      // The returned brush fills the control's background. A window without a peer gets the
      // default colours.
      if (Win32Peer* peer = Win32Peer::Of(reinterpret_cast<HWND>(l))) {
        return reinterpret_cast<LRESULT>(peer->Colors(reinterpret_cast<HDC>(w)));
      }
      break;
    case WM_COMMAND:
      if (OnCommand(w, l)) return 0;
      break;
    case DM_GETDEFID:
      return 0;  // no default button
    case WM_ACTIVATE:
      // Gives the focus back to the control that had it, as a dialog does.
      if (LOWORD(w) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Only a focus inside this form is remembered, so a focus elsewhere never replaces the
        // saved control.
        if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
      } else if (focus_ != nullptr && IsWindow(focus_)) {
        ::SetFocus(focus_);
        // Returning 0 stops the default handling from moving the focus after it has been set.
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // The main form goes down with the program's taskbar entry.
      if ((w & 0xFFF0) == SC_MINIMIZE && Application->MainForm() == &form_ &&
          ApplicationWindow() != nullptr) {
        ShowWindow(ApplicationWindow(), SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      // Only over the client area: the frame and caption keep their usual cursors while the
      // program is busy.
      if (ProgramBusy() && LOWORD(l) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
        return TRUE;
      }
      break;
    case WM_NEXTDLGCTL: {
      // Sent by the keyboard handling on some systems: l says whether w is
      // the window to focus or the direction to go.
      HWND next = l != 0 ? reinterpret_cast<HWND>(w)
                         : GetNextDlgTabItem(window_, GetFocus(), w != 0 ? TRUE : FALSE);
      if (next != nullptr) ::SetFocus(next);
      return 0;
    }
    case WM_CLOSE:
      // A refused close leaves the form up. An accepted one only hides the window, which lasts
      // until the peer is destroyed.
      if (form_.AcceptClose()) ShowWindow(window_, SW_HIDE);
      return 0;
    case WM_DPICHANGED: {
      // The new dpi is in the high word of w. Fonts are dropped so that each control's Layout
      // makes them again at that dpi.
      dpi_ = HIWORD(w);
      ClearFonts();
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      LayoutControls();
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

std::unique_ptr<TControl::Peer> TForm::NewPeer(TForm& form, const FormDesign& design) {
  return std::make_unique<FormPeer>(form, design);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  // Tab follows the order of the child windows: each control's windows go
  // right behind the previous control's.
  HWND after = HWND_TOP;
  for (TControl* control : order) {
    for (HWND window : PeerOf(*control).windows()) {
      // Example: for order A, B, A's windows go to the top, then B's first window goes right after
      // A's last, so Tab reaches A before B.
      SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = window;
    }
  }
}

std::string TForm::Caption() const { return WindowText(FormPeerOf(*this).window()); }

void TForm::SetCaption(std::string_view caption) {
  SetWindowTextUtf8(FormPeerOf(*this).window(), caption);
}

int32_t TForm::ClientWidth() const {
  RECT client;
  GetClientRect(FormPeerOf(*this).window(), &client);
  // The client rectangle starts at 0, so right is the width; Unscale turns it back into design
  // pixels.
  return FormPeerOf(*this).Unscale(client.right);
}

int32_t TForm::ClientHeight() const {
  RECT client;
  GetClientRect(FormPeerOf(*this).window(), &client);
  return FormPeerOf(*this).Unscale(client.bottom);
}

TControl* TForm::ActiveControl() const {
  HWND focus = GetFocus();
  if (focus == nullptr) return nullptr;
  for (TComponent* component : Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr) continue;
    for (HWND window : PeerOf(*control).windows()) {
      // The first control in component order that holds the focused window, or an ancestor of it,
      // is returned.
      if (window == focus || IsChild(window, focus)) return control;
    }
  }
  return nullptr;
}

void TForm::Show() { FormPeerOf(*this).Show(); }

// Goes through WM_CLOSE so the form's AcceptClose check applies, just as it does for the close
// box.
void TForm::Close() { SendMessageW(FormPeerOf(*this).window(), WM_CLOSE, 0, 0); }

}  // namespace quorrin
