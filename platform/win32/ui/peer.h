// The Win32 side of a form and its controls: their windows, and what a
// window needs at every dpi (its place, font, colours). Child windows find
// their control's peer through a window property, so the form's window
// procedure can hand each notification to the control it came from.
#ifndef QUORRIN_PLATFORM_WIN32_UI_PEER_H_
#define QUORRIN_PLATFORM_WIN32_UI_PEER_H_

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/design.h"
#include "platform/ui/form.h"

namespace quorrin {

class FormPeer;

COLORREF ToColorRef(const UiColor& color);

class Win32Peer : public TControl::Peer {
 public:
  // Takes `window` (a child of the form's window) and its design.
  Win32Peer(FormPeer& form, HWND window, const ControlDesign& design);
  ~Win32Peer() override;

  HWND window() const { return windows_.front(); }
  // Every window of the control, its own first; they keep this order in
  // the form's tab order.
  const std::vector<HWND>& windows() const { return windows_; }
  // Another window that belongs to the control (a radio button, a spin
  // button); destroyed with it.
  void AddWindow(HWND window);

  FormPeer& form() const { return form_; }
  const ControlDesign& design() const { return design_; }
  // The control's font at the form's dpi: its own, or the form's.
  HFONT Font() const;

  // Puts the windows at the design's place for the form's dpi and gives
  // them the font.
  virtual void Layout();
  // A WM_COMMAND notification from one of the windows.
  virtual void Command(HWND /*from*/, WORD /*code*/) {}
  // WM_CTLCOLOR* for one of the windows: sets the text and background
  // colours on `dc` and gives the background brush.
  virtual HBRUSH Colors(HDC dc);
  // Enter while one of the windows has the focus. A form has no default
  // button, so only a push button does anything with it.
  virtual void EnterPressed() {}
  // The window the keyboard focus goes to.
  virtual HWND FocusWindow() const { return window(); }

  // The peer whose window (or added window) this is, or null.
  static Win32Peer* Of(HWND window);

 private:
  FormPeer& form_;
  const ControlDesign& design_;
  std::vector<HWND> windows_;
};

inline Win32Peer& PeerOf(const TControl& control) {
  return static_cast<Win32Peer&>(control.peer());
}
inline HWND WindowOf(const TControl& control) { return PeerOf(control).window(); }

class FormPeer final : public TControl::Peer {
 public:
  FormPeer(TForm& form, const FormDesign& design);
  ~FormPeer() override;

  HWND window() const { return window_; }
  TForm& form() const { return form_; }

  // Pixels at 96 dpi to the window's own pixels, and back.
  UINT dpi() const { return dpi_; }
  int Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }
  int Unscale(int pixels) const { return MulDiv(pixels, 96, static_cast<int>(dpi_)); }

  // The font at this dpi; none means the form's own. Owned by the form.
  HFONT FontFor(const std::optional<FontDesign>& font);
  const FontDesign& font() const { return design_.font; }
  // A solid brush of that colour, owned by the form.
  HBRUSH BrushFor(COLORREF color);
  COLORREF background() const { return ToColorRef(design_.color); }

  // A command id for a new child window; never IDOK or IDCANCEL.
  int NewControlId() { return next_id_++; }

  // Gives the focus to `window` now, or when the form next shows.
  void FocusOnShow(HWND window);
  void Show();

  static FormPeer* Of(HWND window);
  // Whether `window` is a form's, for the message loop's keyboard handling.
  static bool IsFormWindow(HWND window);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void SetClientSize();
  void LayoutControls();
  void ClearFonts();
  bool OnCommand(WPARAM w, LPARAM l);

  TForm& form_;
  const FormDesign& design_;
  HWND window_ = nullptr;
  UINT dpi_ = 96;
  bool shown_ = false;
  HWND focus_ = nullptr;  // focus to give back on activation
  int next_id_ = 100;
  std::map<std::tuple<std::string_view, int32_t, uint8_t>, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

inline FormPeer& FormPeerOf(const TForm& form) { return static_cast<FormPeer&>(form.peer()); }

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_PEER_H_
