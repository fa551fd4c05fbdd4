// <windows.h> comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>

#include "platform/ui/beep.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/spin_text.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

constexpr wchar_t kSpinButtonClass[] = L"QuorrinSpinButton";
// The text starts at the 1 px frame and may run this far under the button.
constexpr int kTextUnderButton = 2;  // 96-dpi pixels
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT_PTR kEditSubclass = 1;

char32_t DecimalSeparator() {
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return U'.';
  return separator[0];
}

// The edit with our own spin button inside its right edge: the system's
// up-down control would clamp and rewrite the text, which the spin edit
// never does.
class SpinEditPeer final : public Win32Peer {
 public:
  SpinEditPeer(FormPeer& form, HWND edit, const ControlDesign& design, TSpinEdit& spin_edit)
      : Win32Peer(form, edit, design), spin_edit_(spin_edit) {}

  void Layout() override {
    Win32Peer::Layout();
    RECT client;
    GetClientRect(window(), &client);
    const int width = form().Scale(kSpinButtonWidth);
    MoveWindow(button_, client.right - width, 0, width, client.bottom, TRUE);
    // The text may run a little under the button: the digits' ink ends
    // before it, and the caret after a third digit then fits without the
    // edit scrolling the first one out of sight.
    const int under_button = form().Scale(kTextUnderButton);
    SendMessageW(window(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(0, width - under_button));
  }

  void SetButton(HWND button) { button_ = button; }
  void Step(int32_t delta) { spin_edit_.Step(delta); }

  // The edit's own keyboard: the Up and Down keys step, and only the
  // characters a number can hold get through.
  LRESULT EditMessage(HWND edit, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_KEYDOWN:
        if (w == VK_UP || w == VK_DOWN) {
          Step(w == VK_UP ? +1 : -1);
          return 0;
        }
        break;
      case WM_CHAR: {
        const auto unit = static_cast<wchar_t>(w);
        // A character beyond the first plane comes as two halves; it is
        // refused once, as one character.
        if (IS_LOW_SURROGATE(unit) && refused_high_surrogate_) {
          refused_high_surrogate_ = false;
          return 0;
        }
        refused_high_surrogate_ = IS_HIGH_SURROGATE(unit);
        if (refused_high_surrogate_ || !AcceptsTypedCharacter(unit, DecimalSeparator())) {
          Beep();
          return 0;
        }
        break;
      }
      case WM_GETDLGCODE: {
        // Enter comes to the edit, which refuses it: no button is the
        // window's default.
        LRESULT code = DefSubclassProc(edit, message, w, l);
        const auto* pending = reinterpret_cast<const MSG*>(l);
        if (pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) {
          code |= DLGC_WANTALLKEYS;
        }
        return code;
      }
      default:
        break;
    }
    return DefSubclassProc(edit, message, w, l);
  }

 private:
  TSpinEdit& spin_edit_;
  HWND button_ = nullptr;
  bool refused_high_surrogate_ = false;
};

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                          DWORD_PTR peer) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditProc, kEditSubclass);
  return reinterpret_cast<SpinEditPeer*>(peer)->EditMessage(edit, message, w, l);
}

// The two halves: a step when the pointer is released over the half it
// pressed, and steps while it is held there.
struct SpinButtonState {
  SpinEditPeer* peer = nullptr;
  int pressed = 0;  // +1 the upper half, -1 the lower, 0 none
  bool over = false;
};

int HalfAt(HWND button, LPARAM point) {
  RECT client;
  GetClientRect(button, &client);
  const int x = static_cast<short>(LOWORD(point));
  const int y = static_cast<short>(HIWORD(point));
  if (x < 0 || x >= client.right || y < 0 || y >= client.bottom) return 0;
  return y < client.bottom / 2 ? +1 : -1;
}

// One half: a raised face (sunken while pressed) with a solid arrow drawn
// row by row, so that it stays sharp however narrow the button is.
void PaintHalf(HDC dc, RECT half, bool up, bool pushed) {
  FillRect(dc, &half, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &half, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  const int width = half.right - half.left;
  const int height = half.bottom - half.top;
  const int rows = std::max(1, std::min((width - 2) / 2, height - 4));
  const int centre = half.left + width / 2;
  const int top = half.top + (height - rows) / 2 + (pushed ? 1 : 0);
  HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  for (int row = 0; row < rows; ++row) {
    const int reach = up ? row : rows - 1 - row;
    const RECT line{centre - reach, top + row, centre + reach + 1, top + row + 1};
    FillRect(dc, &line, ink);
  }
}

void PaintSpinButton(HWND button, const SpinButtonState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(button, &paint);
  RECT client;
  GetClientRect(button, &client);
  RECT up = client;
  up.bottom = client.bottom / 2;
  RECT down = client;
  down.top = up.bottom;
  PaintHalf(dc, up, true, state.pressed == +1 && state.over);
  PaintHalf(dc, down, false, state.pressed == -1 && state.over);
  EndPaint(button, &paint);
}

LRESULT CALLBACK SpinButtonProc(HWND button, UINT message, WPARAM w, LPARAM l) {
  auto* state = reinterpret_cast<SpinButtonState*>(GetWindowLongPtrW(button, GWLP_USERDATA));
  if (state == nullptr) return DefWindowProcW(button, message, w, l);
  switch (message) {
    case WM_PAINT:
      PaintSpinButton(button, *state);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      state->pressed = HalfAt(button, l);
      state->over = state->pressed != 0;
      // The keyboard focus goes into the edit, never onto the button.
      SetFocus(GetParent(button));
      SetCapture(button);
      SetTimer(button, kRepeatTimer, kSpinRepeatDelayMs, nullptr);
      InvalidateRect(button, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (state->pressed != 0) {
        const bool over = HalfAt(button, l) == state->pressed;
        if (over != state->over) {
          state->over = over;
          InvalidateRect(button, nullptr, FALSE);
        }
      }
      return 0;
    case WM_TIMER:
      if (w == kRepeatTimer && state->pressed != 0) {
        SetTimer(button, kRepeatTimer, kSpinRepeatIntervalMs, nullptr);
        if (state->over) state->peer->Step(state->pressed);
      }
      return 0;
    case WM_LBUTTONUP: {
      const int pressed = state->pressed;
      const bool over = pressed != 0 && HalfAt(button, l) == pressed;
      state->pressed = 0;
      KillTimer(button, kRepeatTimer);
      if (GetCapture() == button) ReleaseCapture();
      InvalidateRect(button, nullptr, FALSE);
      if (over) state->peer->Step(pressed);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(l) != button && state->pressed != 0) {
        state->pressed = 0;
        KillTimer(button, kRepeatTimer);
        InvalidateRect(button, nullptr, FALSE);
      }
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(button, GWLP_USERDATA, 0);
      delete state;
      break;
    default:
      break;
  }
  return DefWindowProcW(button, message, w, l);
}

}  // namespace

std::unique_ptr<TControl::Peer> TSpinEdit::NewPeer(TForm& form, TSpinEdit& spin_edit,
                                                   const ControlDesign& design) {
  RegisterProgramClass(kSpinButtonClass, SpinButtonProc);
  FormPeer& parent = FormPeerOf(form);
  const DWORD shown = design.visible ? WS_VISIBLE : 0;
  HWND edit = CreateWindowExW(0, L"EDIT", L"",
                              WS_CHILD | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_CLIPCHILDREN |
                                  ES_LEFT | ES_AUTOHSCROLL | shown,
                              0, 0, 0, 0, parent.window(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent.NewControlId())),
                              ProgramInstance(), nullptr);
  auto peer = std::make_unique<SpinEditPeer>(parent, edit, design, spin_edit);
  HWND button = CreateWindowExW(0, kSpinButtonClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, edit,
                                nullptr, ProgramInstance(), nullptr);
  SetWindowLongPtrW(button, GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(new SpinButtonState{.peer = peer.get()}));
  peer->SetButton(button);
  SetWindowSubclass(edit, EditProc, kEditSubclass, reinterpret_cast<DWORD_PTR>(peer.get()));
  peer->Layout();
  return peer;
}

std::string TSpinEdit::Text() const { return WindowText(WindowOf(*this)); }

void TSpinEdit::SetText(std::string_view text) { SetWindowTextUtf8(WindowOf(*this), text); }

}  // namespace quorrin
